/*
 * Answers cmCancel to every request until a program replaces the hook.
 */
#include "tv/editor_dialog.h"

#include "tv/commands.h"

namespace tv {

uint16_t DefaultEditorDialog(int, void*) { return cmCancel; }

TEditorDialog EditorDialog = DefaultEditorDialog;

}  // namespace tv
