/*
 * Lets the user walk a directory tree and then makes the chosen directory the current one.
 * HandleEvent turns cmRevert and cmDirChange into a call of ShowDirectory, which puts one path
 * into both the tree and the input line. The current directory itself changes in Valid, for cmOK.
 * What counts there is the text of the input line, not the entry focused in the tree.
 */
#include "tv/files/chdir_dialog.h"

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/history.h"
#include "tv/dialogs/input_line.h"
#include "tv/dialogs/label.h"
#include "tv/dialogs/msgbox.h"
#include "tv/files/dir_list.h"
#include "tv/files/file_input_line.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/paths.h"
#include "tv/views/scroll_bar.h"

namespace tv {

using namespace text::literals;

namespace {

std::string CurrentDirectoryCp866() { return FileNameToCp866(CurrentDirectory()); }

}  // namespace

TChDirDialog::TChDirDialog(uint16_t options, uint8_t historyId)
    : TDialog(TRect(16, 2, 64, 20), "Сменить каталог"_cp) {
    Options |= ofCentered;

    DirInput = new TInputLine(TRect(3, 3, 30, 4), MaxPathLength);
    Insert(DirInput);
    Insert(new TLabel(TRect(2, 2, 17, 3), "~И~мя каталога"_cp, DirInput));
    Insert(new THistory(TRect(30, 3, 33, 4), DirInput, historyId));

    auto* bar = new TScrollBar(TRect(32, 6, 33, 16));
    Insert(bar);
    DirList = new TDirListBox(TRect(3, 6, 32, 16), bar);
    Insert(DirList);
    Insert(new TLabel(TRect(2, 5, 21, 6), "~Д~ерево каталогов"_cp, DirList));

    TRect r(35, 6, 45, 8);
    OkButton = new TButton(r, "Да~л~ьше"_cp, cmOK, bfDefault);
    Insert(OkButton);
    r.Move(0, 3);
    ChDirButton = new TButton(r, "~С~менить"_cp, cmDirChange, bfNormal);
    Insert(ChDirButton);
    r.Move(0, 3);
    Insert(new TButton(r, "~Н~азад"_cp, cmRevert, bfNormal));
    if (options & cdHelpButton) {
        r.Move(0, 3);
        Insert(new TButton(r, "Помощь"_cp, cmHelp, bfNormal));
    }
    // Comes after the controls are made, because ShowDirectory uses both DirList and DirInput.
    if (!(options & cdNoLoadDir)) ShowDirectory(CurrentDirectoryCp866());
    SelectNext(false);
}

void TChDirDialog::ShowDirectory(std::string dir) {
    // "/home/u/" becomes "/home/u", while "/" has size 1 and is kept: without its slash the path
    // would be empty.
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    DirList->NewDirectory(dir);
    DirInput->Data = dir;
    DirInput->SelectAll(DirInput->GetState(sfSelected));
}

void TChDirDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what != evCommand) return;
    if (event.message.command == cmRevert)
        ShowDirectory(CurrentDirectoryCp866());
    else if (event.message.command == cmDirChange)
        ShowDirectory(DirList->FocusedPath());
    else
        return;
    // A button press may have taken the selection, so it goes back to the tree for the next step.
    DirList->Select();
    ClearEvent(event);
}

bool TChDirDialog::Valid(uint16_t command) {
    if (command != cmOK) return TDialog::Valid(command);
    // A relative name counts from the current directory: with "/home/u" current, "src" gives
    // "/home/u/src".
    std::string path = ExpandPath(DirInput->Data, CurrentDirectoryCp866());
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    if (SetCurrentDirectory(Cp866ToFileName(path)) != 0) {
        MessageBox("\x03Неправильный каталог."_cp, mfError | mfOKButton);
        return false;
    }
    // Reached once the change has succeeded, so a refused name does not enter the history through
    // here.
    Message(this, evBroadcast, cmRecordHistory, nullptr);
    return true;
}

}  // namespace tv
