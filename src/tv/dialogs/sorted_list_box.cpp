/*
 * Sorts a list without regard to case and searches it as the user types. NewList and Search must
 * agree on the order, so both rest on CompareFolded. SearchPos counts how many leading characters
 * of the focused item are matched; HandleEvent rebuilds the prefix from that item's text, and Draw
 * moves the cursor past it.
 */
#include "tv/dialogs/sorted_list_box.h"

#include <algorithm>

#include "text/hotkey.h"

namespace tv {

namespace {

int CompareFolded(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const uint8_t x = text::UpCase866(uint8_t(a[i])), y = text::UpCase866(uint8_t(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    // When one text begins the other, the shorter sorts first, so a prefix stands before the items
    // it begins.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool IsLatinLetter(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool FoldedLess(std::string_view a, std::string_view b) {
    const int c = CompareFolded(a, b);
    // The byte comparison gives texts that differ only in case a fixed order: "AB" before "ab".
    return c != 0 ? c < 0 : a < b;
}

bool FoldedPrefixEqual(std::string_view a, std::string_view b, std::size_t n) {
    if (a.size() < n || b.size() < n) return false;
    return CompareFolded(a.substr(0, n), b.substr(0, n)) == 0;
}

TSortedListBox::TSortedListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListBox(bounds, numCols, scrollBar) {
    ShowCursor();
}

void TSortedListBox::NewList(std::vector<std::string> items) {
    std::sort(items.begin(), items.end(), [](const std::string& a, const std::string& b) { return FoldedLess(a, b); });
    SearchPos = 0;
    TListBox::NewList(std::move(items));
}

int TSortedListBox::Search(std::string_view prefix, bool) {
    const auto& items = List();
    // A binary search that needs the order made by NewList. With "alpha", "beta", "bus" the prefix
    // "b" gives 1; a prefix beyond the last item gives the list's size, which HandleEvent checks
    // for.
    const auto at = std::partition_point(items.begin(), items.end(), [&](const std::string& item) {
        return CompareFolded(item, prefix) < 0;
    });
    return int(at - items.begin());
}

void TSortedListBox::Draw() {
    TListBox::Draw();
    if (GetState(sfSelected | sfActive) && Range > 0) SetCursor(Cursor.X + SearchPos, Cursor.Y);
}

void TSortedListBox::HandleEvent(TEvent& event) {
    const int oldValue = Focused;
    TListBox::HandleEvent(event);
    // The matched characters belonged to the item that just lost the focus.
    if (oldValue != Focused) SearchPos = 0;
    if (event.what != evKeyDown || event.keyDown.charCode() == 0) return;
    const uint8_t ch = event.keyDown.charCode();
    const std::string current = Focused < Range ? GetText(Focused, 255) : std::string();
    const int oldPos = SearchPos;
    std::string prefix;
    if (event.keyDown.keyCode == kbBack) {
        if (SearchPos == 0) return;
        --SearchPos;
        prefix = current.substr(0, std::size_t(SearchPos));
    } else if (ch == '.') {
        // A dot jumps past the first dot of the focused item: in "readme.txt" SearchPos becomes 7,
        // and typing goes on with the extension.
        const std::size_t dot = current.find('.');
        SearchPos = dot == std::string::npos ? 0 : int(dot) + 1;
        prefix = current.substr(0, std::size_t(SearchPos));
    } else {
        if (SearchPos == 0) ShiftState = (event.keyDown.controlKeyState & kbShift) != 0;
        prefix = current.substr(0, std::size_t(SearchPos)) + char(ch);
        ++SearchPos;
    }
    const int found = Search(prefix, ShiftState);
    if (found < Range && FoldedPrefixEqual(GetText(found, 255), prefix, std::size_t(SearchPos))) {
        if (found != oldValue) FocusItem(found);
        DrawView();
    } else {
        // No item begins with the longer prefix, so the key leaves the search where it was.
        SearchPos = oldPos;
    }
    if (SearchPos != oldPos || IsLatinLetter(ch)) ClearEvent(event);
}

}  // namespace tv
