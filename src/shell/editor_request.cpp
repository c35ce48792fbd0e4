/*
 * Answers an editor's request by showing a box or dialog and returning the command that ended it.
 * EditorRequest picks the answer by request code and casts the untyped info pointer to the type
 * that request carries. For find, replace and save-as the same object also takes the result, and
 * it is changed only when the dialog was not cancelled.
 */
#include "shell/editor_request.h"

#include <string>

#include "shell/find_dialogs.h"
#include "shell/go_to_line_dialog.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/msgbox.h"
#include "tv/editor/editor_dialog.h"
#include "tv/files/file_dialog.h"
#include "tv/system/core/file_names.h"

namespace shell {

using namespace text::literals;

namespace {

constexpr uint16_t ErrorBox = tv::mfError | tv::mfOKButton;
// Three answers, so that the editor can tell "No" from calling the whole operation off.
constexpr uint16_t QuestionBox = tv::mfInformation | tv::mfYesNoCancel;
constexpr tv::TPoint PromptSize{40, 7};

// Valid only for requests whose info points to a std::string; the cast cannot check it.
const std::string& FileName(void* info) { return *static_cast<const std::string*>(info); }

// The converted name is kept in a local because the box receives only a view of it, which must
// stay valid while the box is up.
uint16_t AboutFile(std::string_view format, void* info, uint16_t options) {
    const std::string shown = tv::FileNameShown(FileName(info));
    return tv::MessageBox(format, {std::string_view(shown)}, options);
}

uint16_t RunFind(tv::TFindDialogRec& rec) {
    // The dialog exchanges a packed form of the record. It is unpacked into rec only on
    // acceptance, so a cancelled dialog leaves the previous search settings alone.
    FindDialogData data = PackFindRecord(rec);
    const uint16_t result = tv::TProgram::Application->ExecuteDialog(MakeFindDialog(), data.data());
    if (result != tv::cmCancel) rec = UnpackFindRecord(data);
    return result;
}

uint16_t RunReplace(tv::TReplaceDialogRec& rec) {
    ReplaceDialogData data = PackReplaceRecord(rec);
    const uint16_t result = tv::TProgram::Application->ExecuteDialog(MakeReplaceDialog(), data.data());
    if (result != tv::cmCancel) rec = UnpackReplaceRecord(data);
    return result;
}

// The chosen name, a full path, replaces the editor's unless cancelled.
uint16_t AskSaveAsName(std::string& name) {
    auto* dialog = new tv::TFileDialog("*.*", "Сохранить как"_cp, "~И~мя"_cp, tv::fdOKButton, SaveAsHistoryId);
    // The dialog edits a copy, which keeps the editor's name intact on cancel.
    std::string chosen = name;
    const uint16_t result = tv::TProgram::Application->ExecuteDialog(dialog, &chosen);
    if (result != tv::cmCancel) name = chosen;
    return result;
}

uint16_t ReplacePrompt(tv::TPoint cursor) {
    const tv::TDesktop* desktop = tv::TProgram::DeskTop;
    // The cursor row is in screen coordinates, so the desktop's origin is converted to the screen
    // as well before the two are compared.
    const tv::TRect r = ReplacePromptRect(desktop->MakeGlobal({0, 0}), desktop->Size, cursor.Y);
    return tv::MessageBoxRect(r, "\x03Заменить?"_cp, {}, QuestionBox);
}

}  // namespace

// Example: a desktop of 80 by 23 at screen row 1 puts the box at columns 20 to 60, rows 1 to 8,
// ends excluded. With the cursor on screen row 10 or above, the box moves down by 23 - 8 - 2 = 13,
// to rows 14 to 21.
tv::TRect ReplacePromptRect(tv::TPoint origin, tv::TPoint size, int cursorRow) {
    tv::TRect r(0, 1, PromptSize.X, 1 + PromptSize.Y);
    r.Move((size.X - PromptSize.X) / 2, 0);
    // B.Y is exclusive, so it is already the first row below the box; adding the origin makes it a
    // screen row, and one more gives the second row.
    const int secondRowBelow = r.B.Y + origin.Y + 1;
    if (cursorRow <= secondRowBelow) r.Move(0, size.Y - r.B.Y - 2);
    return r;
}

// The type behind info depends on the request, so each case must cast to what the editor passes
// for that code. Requests that ignore info never touch the pointer.
uint16_t EditorRequest(int request, void* info) {
    switch (request) {
        case tv::edOutOfMemory: return tv::MessageBox("\x03Hедостаточно памяти для выполнения операции."_cp, ErrorBox);
        case tv::edReadError: return AboutFile("\x03Ошибка чтения файла %s."_cp, info, ErrorBox);
        case tv::edWriteError: return AboutFile("\x03Ошибка записи файла %s."_cp, info, ErrorBox);
        case tv::edCreateError: return AboutFile("\x03Ошибка создания файла %s."_cp, info, ErrorBox);
        case tv::edSaveModify: return AboutFile("\x03%s был изменен. Сохранить?"_cp, info, QuestionBox);
        case tv::edSaveUntitled: return tv::MessageBox("\x03Сохранить файл без имени?"_cp, QuestionBox);
        case tv::edSaveAs: return AskSaveAsName(*static_cast<std::string*>(info));
        case tv::edFind: return RunFind(*static_cast<tv::TFindDialogRec*>(info));
        case tv::edSearchFailed: return tv::MessageBox("\x03Строка не найдена."_cp, ErrorBox);
        case tv::edReplace: return RunReplace(*static_cast<tv::TReplaceDialogRec*>(info));
        case tv::edReplacePrompt: return ReplacePrompt(*static_cast<tv::TPoint*>(info));
        case tv::edOverwriteFile: return AboutFile("\x03%s уже существует. Заменить?"_cp, info, QuestionBox);
        case tv::edGoToLine: return AskLineNumber(*static_cast<std::string*>(info));
        case tv::edUnwritable:
            // Here the string is the name of an encoding, not of a file, so it bypasses the
            // file-name conversion in AboutFile.
            return tv::MessageBox("\x03В кодировке %s нет символа под курсором. Файл не сохранён."_cp,
                                  {std::string_view(*static_cast<std::string*>(info))}, ErrorBox);
        case tv::edChangedOnDisk:
            return AboutFile("\x03Файл %s изменён другой программой. Записать?"_cp, info, QuestionBox);
        default: return tv::cmCancel;  // nothing to show
    }
}

}  // namespace shell
