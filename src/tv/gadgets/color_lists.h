// The colour dialog's two lists: the groups, and the items of the group that
// has the focus there. Each tells its owner when its focus moves.
#pragma once

#include "tv/base/color_group.h"
#include "tv/dialogs/list_viewer.h"

namespace tv {

class TColorGroupList : public TListViewer {
public:
    TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, const TColorGroups& groups);

    std::string GetText(int item, int maxLen) override;
    void FocusItem(int item) override;  // broadcasts cmColorGroupFocused

private:
    const TColorGroups& groups_;
};

class TColorItemList : public TListViewer {
public:
    TColorItemList(const TRect& bounds, TScrollBar* scrollBar);

    std::string GetText(int item, int maxLen) override;
    void FocusItem(int item) override;  // broadcasts cmColorItemFocused
    // Shows the items of another group, focusing the given one.
    void SetGroup(const TColorGroup& group, int focused);
    const TColorItem* FocusedItem() const;

private:
    const TColorGroup* group_ = nullptr;
};

}  // namespace tv
