/*
 * Turns what the user typed into a full file name, and either lists a directory or lets the dialog
 * end with that name. GetFileName completes the input line from Directory and WildCard without
 * changing either. Valid then decides: a pattern or a directory goes to ListDirectory, which
 * refills the list and keeps the dialog open, while a plain name in an existing directory is
 * accepted. Directory ends in a slash wherever it is set here, and GetFileName relies on that to
 * recognise a directory to list.
 */
#include "tv/files/file_dialog.h"

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/history.h"
#include "tv/dialogs/label.h"
#include "tv/dialogs/msgbox.h"
#include "tv/files/file_info_pane.h"
#include "tv/files/file_input_line.h"
#include "tv/files/file_list.h"
#include "tv/model/wildcard.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/paths.h"
#include "tv/views/scroll_bar.h"

namespace tv {

using namespace text::literals;

namespace {

bool IsDir(const std::string& cp866Path) { return IsDirectory(Cp866ToFileName(cp866Path)); }
bool FileExists(const std::string& cp866Path) { return IsRegularFile(Cp866ToFileName(cp866Path)); }

// An empty string becomes "/", and a path that already ends in a slash is returned as it came.
std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string CurrentDirectoryCp866() { return WithSlash(FileNameToCp866(CurrentDirectory())); }

}  // namespace

TFileDialog::TFileDialog(std::string_view wildCard, std::string_view title, std::string_view inputName,
                         uint16_t options, uint8_t historyId)
    : TDialog(TRect(15, 1, 64, 20), title), WildCard(wildCard) {
    Options |= ofCentered;

    FileName = new TFileInputLine(TRect(3, 3, 31, 4));
    FileName->Data = WildCard;
    Insert(FileName);
    Insert(new TLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
    Insert(new THistory(TRect(31, 3, 34, 4), FileName, historyId));

    auto* bar = new TScrollBar(TRect(3, 14, 34, 15));
    Insert(bar);
    FileList = new TFileList(TRect(3, 6, 34, 14), bar);
    Insert(FileList);
    Insert(new TLabel(TRect(2, 5, 8, 6), "~Ф~айлы"_cp, FileList));

    TRect r(35, 3, 46, 5);
    uint8_t flags = bfDefault;
    // The first button made gets bfDefault and those after it bfNormal, so without fdOpenButton
    // and fdOKButton the cancel button is the default. Each call moves the rectangle down 3 rows:
    // 3, 6, 9.
    auto nextButton = [&](std::string_view text, uint16_t command) {
        Insert(new TButton(r, text, command, flags));
        flags = bfNormal;
        r.Move(0, 3);
    };
    if (options & fdOpenButton) nextButton("~О~ткрыть"_cp, cmFileOpen);
    if (options & fdOKButton) nextButton("Да~л~ьше"_cp, cmFileOpen);
    nextButton("Отмена"_cp, cmCancel);
    if (options & fdHelpButton) nextButton("Помощь"_cp, cmHelp);

    Insert(new TFileInfoPane(TRect(1, 16, 48, 18)));
    SelectNext(false);
    if (!(options & fdNoLoadDir)) ReadDirectory();
}

void TFileDialog::ReadDirectory() {
    // The pattern may name a directory of its own; the dialog still counts
    // names from the current directory.
    const std::string current = CurrentDirectoryCp866();
    const std::string pattern = ExpandPath(WildCard, current);
    const PathParts parts = SplitPath(pattern);
    FileList->ReadDirectory(WithSlash(parts.dir), parts.name + parts.ext);
    Directory = current;
}

// The record is a live std::string object, which GetData and SetData assign through the pointer. A
// buffer of raw bytes of this size will not do.
uint16_t TFileDialog::DataSize() { return sizeof(std::string); }

void TFileDialog::GetData(void* rec) { *static_cast<std::string*>(rec) = GetFileName(); }

void TFileDialog::SetData(const void* rec) {
    const std::string& name = *static_cast<const std::string*>(rec);
    FileName->SetText(name);
    if (!name.empty() && IsWild(name)) {
        // Called for its effect, not its result: the wildcard name makes it list the directory.
        // cmFileInit keeps ListDirectory from selecting the file list.
        Valid(cmFileInit);
        FileName->Select();
    }
}

std::string TFileDialog::GetFileName() const {
    // An empty name, or one ending in '/', names a directory to list with the pattern.
    std::string s = FileName->Data.empty() ? Directory : ExpandPath(FileName->Data, Directory);
    const bool listing = s.back() == '/';
    if (!listing && !IsWild(s)) s = FileNameToCp866(ResolveDosName(Cp866ToFileName(s)));  // "readme" finds README
    const PathParts parts = SplitPath(s);
    if ((parts.name.empty() || parts.ext.empty()) && (listing || !IsDir(s))) {
        const PathParts wild = SplitPath(WildCard);
        if (parts.name.empty() && parts.ext.empty()) {
            s = parts.dir + wild.name + wild.ext;
        } else if (parts.name.empty()) {
            s = parts.dir + wild.name + parts.ext;
        } else if (IsWild(parts.name)) {
            s = parts.dir + parts.name + wild.ext;
        } else if (const std::string ext = NoWildChars(wild.ext); ext.size() > 1 && !FileExists(s)) {
            s = parts.dir + parts.name + ext;  // unless a file of that very name exists
        }
    }
    return s;
}

void TFileDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what == evCommand && event.message.command == cmFileOpen) {
        // This proposes an end to the modal state; Valid still has to agree, and its false keeps
        // the dialog open.
        EndModal(event.message.command);
        ClearEvent(event);
    }
}

// Lists dir with pattern instead of ending the dialog; a directory that
// doesn't exist or can't be read is refused and the list stays as it was.
bool TFileDialog::ListDirectory(const std::string& dir, const std::string& pattern, uint16_t command) {
    const std::string oldPattern = WildCard;
    WildCard = pattern;
    if (command != cmFileInit) FileList->Select();
    if (IsDir(dir) && FileList->ReadDirectory(WithSlash(dir), pattern)) {
        // Names typed from now on count from the directory just listed.
        Directory = WithSlash(dir);
        // False on success too, as the dialog has to stay open to show the new list.
        return false;
    }
    // The list still shows the old files, so the old pattern must go on completing names.
    WildCard = oldPattern;
    MessageBox("\x03Неправильное устройство или каталог."_cp, mfError | mfOKButton);
    FileName->Select();
    return false;
}

bool TFileDialog::Valid(uint16_t command) {
    if (command == cmValid) return true;
    if (!TDialog::Valid(command)) return false;
    if (command == cmCancel) return true;
    const std::string name = GetFileName();
    const PathParts parts = SplitPath(name);
    // The pattern is tested before the directory, since a name with wildcards stands for a listing
    // and not for one file.
    if (IsWild(name)) return ListDirectory(parts.dir, parts.name + parts.ext, command);
    if (IsDir(name)) return ListDirectory(name, WildCard, command);
    // The file itself need not exist; its directory must. The name is recorded in the history at
    // this point, when it is accepted.
    if (!parts.name.empty() && IsDir(parts.dir)) {
        Message(this, evBroadcast, cmRecordHistory, nullptr);
        return true;
    }
    MessageBox("\x03Неправильное имя файла."_cp, mfError | mfOKButton);
    return false;
}

}  // namespace tv
