/*
 * Feeds two list viewers from colour groups they do not own: one holds a reference to all the
 * groups, the other a pointer to the group being shown. Both report a focus move to their owner,
 * which answers by calling SetGroup or reading FocusedItem.
 */
#include "tv/gadgets/color_lists.h"

#include <algorithm>

#include "tv/views/group.h"

namespace tv {

namespace {

// A negative maxLen counts as 0; cast directly to size_t it would become huge and cut nothing.
std::string Cut(const std::string& s, int maxLen) { return s.substr(0, std::size_t(std::max(maxLen, 0))); }

}  // namespace

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* scrollBar, const TColorGroups& groups)
    : TListViewer(bounds, 1, nullptr, scrollBar), groups_(groups) {
    SetRange(int(groups.size()));
}

std::string TColorGroupList::GetText(int item, int maxLen) {
    return item >= 0 && item < int(groups_.size()) ? Cut(groups_[std::size_t(item)].Name, maxLen) : std::string();
}

void TColorGroupList::FocusItem(int item) {
    // The base class moves the focus first, so that the owner finds the new Focused when the
    // broadcast arrives.
    TListViewer::FocusItem(item);
    Message(Owner, evBroadcast, cmColorGroupFocused, this);
}

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 1, nullptr, scrollBar) {}

std::string TColorItemList::GetText(int item, int maxLen) {
    if (group_ == nullptr || item < 0 || item >= int(group_->Items.size())) return {};
    return Cut(group_->Items[std::size_t(item)].Name, maxLen);
}

void TColorItemList::FocusItem(int item) {
    TListViewer::FocusItem(item);
    Message(Owner, evBroadcast, cmColorItemFocused, this);
}

void TColorItemList::SetGroup(const TColorGroup& group, int focused) {
    // Set before the focus moves, because the owner's answer to the broadcast reads FocusedItem,
    // which looks in group_. Only the address is kept, so the group must outlive its display.
    group_ = &group;
    SetRange(int(group.Items.size()));
    FocusItemNum(focused);
    DrawView();
}

const TColorItem* TColorItemList::FocusedItem() const {
    // An empty group has no focused item even with Focused at 0.
    if (group_ == nullptr || Focused < 0 || Focused >= int(group_->Items.size())) return nullptr;
    return &group_->Items[std::size_t(Focused)];
}

}  // namespace tv
