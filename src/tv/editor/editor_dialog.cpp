/*
 * Supplies the EditorDialog hook, which answers cmCancel until a program replaces it.
 */
#include "tv/editor/editor_dialog.h"

#include "tv/base/commands.h"

namespace tv {

uint16_t DefaultEditorDialog(int, void*) { return cmCancel; }

TEditorDialog EditorDialog = DefaultEditorDialog;

}  // namespace tv
