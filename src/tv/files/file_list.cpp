/*
 * Reads a directory into one vector, entries_, and serves it as a searchable list box.
 * ReadDirectory lays out sorted files, sorted subdirectories and then "..", and records the two
 * borders; Search relies on them to look in each sorted part separately. Each change of focus is
 * broadcast to the owner as a pointer into entries_, so receivers must copy what they want to
 * keep.
 */
#include "tv/files/file_list.h"

#include <algorithm>
#include <new>

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/dialogs/msgbox.h"
#include "tv/model/wildcard.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/views/group.h"

namespace tv {

using namespace text::literals;

namespace {

// Must stay the same order that SearchRange uses, or its binary search fails.
bool ByName(const FileEntry& a, const FileEntry& b) { return FoldedLess(a.name, b.name); }

}  // namespace

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar) : TSortedListBox(bounds, 2, scrollBar) {}

std::string TFileList::GetText(int item, int maxLen) {
    const FileEntry* e = Entry(item);
    if (e == nullptr) return {};
    std::string s = e->isDirectory ? e->name + '/' : e->name;
    return s.substr(0, std::size_t(std::max(maxLen, 0)));
}

const FileEntry* TFileList::Entry(int item) const {
    return item >= 0 && item < int(entries_.size()) ? &entries_[std::size_t(item)] : nullptr;
}

void TFileList::FocusItem(int item) {
    TSortedListBox::FocusItem(item);
    Message(Owner, evBroadcast, cmFileFocused, const_cast<FileEntry*>(Entry(item)));
}

// Focused by Tab, the list hands its focused name to the input line at
// once, so that Enter opens that file.
void TFileList::SetState(uint16_t state, bool enable) {
    TSortedListBox::SetState(state, enable);
    if ((state & sfFocused) && enable && Range > 0)
        Message(Owner, evBroadcast, cmFileFocused, const_cast<FileEntry*>(Entry(Focused)));
}

// A double click or Space takes the focused name, as OK would.
void TFileList::SelectItem(int) { PutCommand(cmOK); }

// Gives the index in entries_ of the first name not less than key, or last when there is none.
int TFileList::SearchRange(std::string_view key, int first, int last) const {
    const auto begin = entries_.begin() + first, end = entries_.begin() + last;
    const auto at = std::partition_point(begin, end, [&](const FileEntry& e) { return FoldedLess(e.name, key); });
    return int(at - entries_.begin());
}

// With files a.txt and b.txt and directories bin and cat, "ca" gives 2 among the files, which is
// bin and no match, and 3 among the directories, so 3 is returned. When neither matches, the
// preferred position is returned.
int TFileList::Search(std::string_view prefix, bool shift) {
    const bool directories = shift || (!prefix.empty() && prefix[0] == '.');
    const int files = SearchRange(prefix, 0, firstDirectory_);
    const int dirs = SearchRange(prefix, firstDirectory_, directoriesEnd_);
    const int preferred = directories ? dirs : files, other = directories ? files : dirs;
    // A search can end one past the last item, hence the check against Range.
    auto matches = [&](int i) { return i < Range && FoldedPrefixEqual(GetText(i, 255), prefix, prefix.size()); };
    return !matches(preferred) && matches(other) ? other : preferred;
}

bool TFileList::ReadDirectory(const std::string& dir, const std::string& wildCard) {
    const DirectoryListing listing = ListDirectory(Cp866ToFileName(dir));
    // Leaves before any member is touched, so a failed read keeps the old list.
    if (listing.error != 0) return false;
    std::vector<FileEntry> files, dirs;
    bool tooMany = false;
    try {
        for (const DirectoryEntry& d : listing.entries) {
            if (d.name.empty() || d.name[0] == '.') continue;  // hidden, as DOS hid them
            std::string name = FileNameToCp866(d.name);
            if (d.isDirectory)
                dirs.push_back({std::move(name), true});
            else if (WildcardMatch(wildCard, name))
                files.push_back({std::move(name), false});
        }
    } catch (const std::bad_alloc&) {
        // Dropping the partial lists frees memory for what follows; the list then holds at most
        // "..".
        files.clear();
        dirs.clear();
        tooMany = true;
    }
    std::sort(files.begin(), files.end(), ByName);
    std::sort(dirs.begin(), dirs.end(), ByName);
    entries_ = std::move(files);
    firstDirectory_ = int(entries_.size());
    entries_.insert(entries_.end(), std::make_move_iterator(dirs.begin()), std::make_move_iterator(dirs.end()));
    directoriesEnd_ = int(entries_.size());
    // Added after directoriesEnd_ is taken, so ".." stays outside the sorted part.
    if (dir != "/") entries_.push_back({"..", true});
    if (tooMany) MessageBox("\x03Слишком много файлов."_cp, mfError | mfOKButton);

    SearchPos = 0;
    Focused = TopItem = 0;
    SetRange(int(entries_.size()));
    if (Range > 0) FocusItem(0);
    // FocusItem has not run for an empty list, so null is sent here to make listeners drop the old
    // entry.
    if (Range == 0) Message(Owner, evBroadcast, cmFileFocused, nullptr);
    return true;
}

}  // namespace tv
