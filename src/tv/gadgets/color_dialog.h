// The colour dialog: a list of groups, the items of the focused group, the
// colour selectors (one mono selector on a monochrome screen) and a sample.
// It edits a copy of a palette; each item sets one entry of it. It remembers
// the group last chosen and each group's last item from one opening to the
// next; StoreIndexes and LoadIndexes keep that memory in a stream.
//
// Record: a TPalette, read in whole and written back in whole.
#pragma once

#include <vector>

#include "tv/base/color_group.h"
#include "tv/dialogs/dialog.h"

namespace tv {

class TStream;
class TColorGroupList;
class TColorItemList;
class TColorSelector;
class TMonoSelector;
class TColorDisplay;

class TColorDialog : public TDialog {
public:
    TColorDialog(const TPalette& palette, TColorGroups groups);

    void HandleEvent(TEvent& event) override;
    uint16_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // The memory as one length byte m and m bytes: the group index, the
    // number of groups and each group's item index; m is 0 while the dialog
    // has never been opened. A memory for another number of groups is
    // dropped when the dialog next opens.
    static void StoreIndexes(TStream& s);
    static void LoadIndexes(TStream& s);

    TPalette Pal;
    TColorGroups Groups;
    TColorGroupList* GroupList = nullptr;
    TColorItemList* ItemList = nullptr;
    TColorSelector* ForeSel = nullptr;  // null on a monochrome screen
    TColorSelector* BackSel = nullptr;
    TMonoSelector* MonoSel = nullptr;   // only on a monochrome screen
    TColorDisplay* Display = nullptr;

private:
    uint8_t* Edited();  // the palette byte of the focused item, if the palette has it
    void ShowGroup();
    void ShowItem();
    void Restore();  // focuses the remembered group and item
};

}  // namespace tv
