// A list box whose texts are sorted without regard to case (code page 866),
// where typing the first letters of an item moves the focus to the first
// item that begins with them. A character that doesn't lengthen the typed
// prefix is kept from the dialog only when it is a Latin letter, so that a
// Cyrillic letter can still press a button.
#pragma once

#include "tv/dialogs/list_box.h"

namespace tv {

class TSortedListBox : public TListBox {
public:
    TSortedListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

    void Draw() override;
    void HandleEvent(TEvent& event) override;
    void NewList(std::vector<std::string> items) override;  // sorts them

    // The item where prefix (as typed) would stand in the sorted list;
    // shift tells whether Shift was held when the search began.
    virtual int Search(std::string_view prefix, bool shift);

protected:
    int SearchPos = 0;
    bool ShiftState = false;
};

// a < b ignoring case under code page 866 (ties broken by the bytes).
bool FoldedLess(std::string_view a, std::string_view b);
// The first n characters of a and b agree ignoring case.
bool FoldedPrefixEqual(std::string_view a, std::string_view b, std::size_t n);

}  // namespace tv
