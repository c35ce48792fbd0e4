// The file dialog's list of one directory: the files that match the
// dialog's pattern, then the subdirectories (shown with a '/'), then ".."
// unless it is the root. Names are shown in CP866 as the system layer
// converts them, so a name that is not UTF-8 is still listed and opened.
// Focusing an item tells the dialog (cmFileFocused); a double click or Space
// takes it (cmOK).
#pragma once

#include <string>
#include <vector>

#include "tv/dialogs/sorted_list_box.h"

namespace tv {

constexpr uint16_t cmFileFocused = 102;  // a broadcast; infoPtr: the FileEntry

struct FileEntry {
    std::string name;  // CP866
    bool isDirectory = false;
};

class TFileList : public TSortedListBox {
public:
    TFileList(const TRect& bounds, TScrollBar* scrollBar);

    uint16_t DataSize() override { return 0; }
    void GetData(void*) override {}
    void SetData(const void*) override {}
    std::string GetText(int item, int maxLen) override;
    void FocusItem(int item) override;
    void SelectItem(int item) override;
    void SetState(uint16_t state, bool enable) override;  // focused: names its item
    // Among the files, or among the directories when Shift was held or the
    // prefix starts with '.'; the other kind when nothing of that kind matches.
    int Search(std::string_view prefix, bool shift) override;

    // dir: absolute, CP866, ending in '/'. False, and the list unchanged,
    // when it could not be read. Shows "Слишком много файлов." when the
    // list does not fit into memory.
    bool ReadDirectory(const std::string& dir, const std::string& wildCard);
    const FileEntry* Entry(int item) const;

private:
    int SearchRange(std::string_view key, int first, int last) const;
    std::vector<FileEntry> entries_;
    int firstDirectory_ = 0;  // entries_: files, then directories, then ".."
    int directoriesEnd_ = 0;
};

}  // namespace tv
