#include "tv/clipboard.h"

#include "tv/editor.h"
#include "tv/program.h"
#include "tv/text_file_format.h"

namespace tv::clipboard {

namespace {

std::string withoutEditor;  // while no clipboard editor exists (a bare dialog)

}  // namespace

void Copy(std::string_view text) {
    if (TEditor::Clipboard != nullptr)
        TEditor::Clipboard->InsertText(text, true);
    else
        withoutEditor.assign(text);
    // UTF-8, each placeholder as the character it keeps.
    if (TProgram::Application != nullptr) TProgram::Application->Driver().setClipboard(EncodeTextFile(text, {}));
}

std::string Text() {
    if (TEditor::Clipboard == nullptr) return withoutEditor;
    const EditorBuffer& b = TEditor::Clipboard->Buffer;
    return b.Text(b.SelStart(), b.SelEnd());
}

}  // namespace tv::clipboard
