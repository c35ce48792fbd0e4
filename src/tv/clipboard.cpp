#include "tv/clipboard.h"

#include "tv/editor.h"
#include "tv/program.h"

namespace tv {

void CopyToClipboard(std::string_view cp866) {
    if (TEditor::Clipboard != nullptr) TEditor::Clipboard->InsertText(cp866, true);
    if (TProgram::Application != nullptr) TProgram::Application->Driver().setClipboard(cp866);
}

}  // namespace tv
