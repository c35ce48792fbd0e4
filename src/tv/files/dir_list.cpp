/*
 * Holds the tree as a flat vector that pairs each line's text with its full path. NewDirectory
 * rebuilds the vector, GetText hands out the lines, and FocusedPath gives the path behind the
 * focused one. Choosing an entry changes nothing here: it sends cmDirChange, and the dialog
 * answers by reading FocusedPath and calling NewDirectory.
 */
#include "tv/files/dir_list.h"

#include <algorithm>

#include "tv/dialogs/button.h"
#include "tv/dialogs/sorted_list_box.h"
#include "tv/files/chdir_dialog.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/paths.h"

namespace tv {

namespace {

// CP866 box drawing: on the way down, first, middle and last subdirectory.
const std::string PathDir = "\xC0\xC4\xC2";    // └─┬
const std::string FirstDir = "\xC0\xC2\xC4";   // └┬─
const std::string MiddleDir = " \xC3\xC4";     //  ├─
const std::string OnlyDir = "\xC0\xC4\xC4";    // └──
const std::string LastDir = " \xC0\xC4";       //  └─
// Two columns put the next line's corner right under the tee that ends PathDir. FirstDir has its
// tee one column in, which is why MiddleDir and LastDir begin with a space.
const std::string IndentStep = "  ";

}  // namespace

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* scrollBar) : TListBox(bounds, 1, scrollBar) {}

std::string TDirListBox::GetText(int item, int maxLen) {
    if (item < 0 || item >= int(dirs_.size())) return {};
    return dirs_[std::size_t(item)].text.substr(0, std::size_t(std::max(maxLen, 0)));
}

std::string TDirListBox::FocusedPath() const {
    return Focused >= 0 && Focused < int(dirs_.size()) ? dirs_[std::size_t(Focused)].path : std::string();
}

// "/home/u" gives the entries "/", "/home" and "/home/u", with Cur = 2, followed by the
// subdirectories of "/home/u". dir must not refer to a string inside dirs_, which is cleared
// first; FocusedPath returns a copy.
void TDirListBox::NewDirectory(const std::string& dir) {
    dirs_.clear();
    dirs_.push_back({"/", "/"});
    std::string indent, path;
    std::string_view rest(dir);
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // The leading slash and doubled slashes give empty parts, which add no level.
        if (part.empty()) continue;
        path += '/';
        path += part;
        dirs_.push_back({indent + PathDir + std::string(part), path});
        indent += IndentStep;
    }
    Cur = int(dirs_.size()) - 1;

    std::vector<std::string> subdirs;
    for (const DirectoryEntry& e : ListDirectory(Cp866ToFileName(dirs_.back().path)).entries)
        if (e.isDirectory && !e.name.empty() && e.name[0] != '.') subdirs.push_back(FileNameToCp866(e.name));
    std::sort(subdirs.begin(), subdirs.end(), [](const std::string& a, const std::string& b) { return FoldedLess(a, b); });
    for (std::size_t i = 0; i < subdirs.size(); ++i) {
        const bool last = i + 1 == subdirs.size();
        // One subdirectory gets OnlyDir, two get FirstDir and LastDir, and those between first and
        // last get MiddleDir.
        const std::string& branch = i == 0 ? (last ? OnlyDir : FirstDir) : (last ? LastDir : MiddleDir);
        dirs_.push_back({indent + branch + subdirs[i], JoinPath(dirs_[std::size_t(Cur)].path, subdirs[i])});
    }

    // The old positions may lie past the end of the new, shorter list.
    Focused = TopItem = 0;
    SetRange(int(dirs_.size()));
    FocusItem(Cur);
    DrawView();
}

void TDirListBox::SelectItem(int) { PutCommand(cmDirChange); }

void TDirListBox::SetState(uint16_t state, bool enable) {
    TListBox::SetState(state, enable);
    if (state & sfFocused)
        if (auto* dialog = dynamic_cast<TChDirDialog*>(Owner); dialog != nullptr && dialog->ChDirButton != nullptr)
            dialog->ChDirButton->MakeDefault(enable);
}

}  // namespace tv
