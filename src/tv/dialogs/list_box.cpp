/*
 * Supplies TListViewer with texts from a vector it owns and exchanges the focused index as its
 * record. The record holds no texts, so NewList must come before SetData.
 */
#include "tv/dialogs/list_box.h"

#include <cstring>

namespace tv {

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar) {
    SetRange(0);
}

std::string TListBox::GetText(int item, int maxLen) {
    if (item < 0 || item >= int(items_.size())) return {};
    return items_[std::size_t(item)].substr(0, std::size_t(std::max(maxLen, 0)));
}

void TListBox::NewList(std::vector<std::string> items) {
    items_ = std::move(items);
    // Both are reset first because SetRange hands Focused to the scroll bar.
    Focused = 0;
    TopItem = 0;
    SetRange(int(items_.size()));
    if (Range > 0) FocusItem(0);
    DrawView();
}

uint16_t TListBox::DataSize() { return sizeof(uint16_t); }

void TListBox::GetData(void* rec) {
    const uint16_t selection = uint16_t(Focused);
    std::memcpy(rec, &selection, sizeof selection);
}

void TListBox::SetData(const void* rec) {
    uint16_t selection;
    // Packed records may be unaligned, hence the copy.
    std::memcpy(&selection, rec, sizeof selection);
    // An index past the end is clamped: 7 in a list of three focuses item 2.
    FocusItemNum(selection);
    DrawView();
}

}  // namespace tv
