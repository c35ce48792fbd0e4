#include "tv/clipboard.h"

#include "text/cp866.h"
#include "tv/editor.h"
#include "tv/program.h"

namespace tv::clipboard {

void Copy(std::string_view text) {
    if (TEditor::Clipboard != nullptr) TEditor::Clipboard->InsertText(text, true);
    if (TProgram::Application != nullptr) TProgram::Application->Driver().setClipboard(text::Cp866ToUtf8(text));
}

}  // namespace tv::clipboard
