// The change-directory dialog's tree: the root, each directory on the way
// down to the shown one, and the shown one's subdirectories, drawn with
// box-drawing lines. The shown directory is marked; a double click or Space
// on an entry asks the dialog to show that one (cmDirChange).
#pragma once

#include <string>
#include <vector>

#include "tv/dialogs/list_box.h"

namespace tv {

constexpr uint16_t cmDirChange = 804, cmRevert = 805;

class TDirListBox : public TListBox {
public:
    TDirListBox(const TRect& bounds, TScrollBar* scrollBar);

    std::string GetText(int item, int maxLen) override;
    bool IsSelected(int item) override { return item == Cur; }
    void SelectItem(int item) override;
    void SetState(uint16_t state, bool enable) override;
    uint16_t DataSize() override { return 0; }
    void GetData(void*) override {}
    void SetData(const void*) override {}

    void NewDirectory(const std::string& dir);  // absolute, CP866
    std::string FocusedPath() const;             // the focused entry's directory

    int Cur = 0;

private:
    struct DirEntry {
        std::string text;  // as shown
        std::string path;
    };
    std::vector<DirEntry> dirs_;
};

}  // namespace tv
