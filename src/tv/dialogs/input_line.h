// One line of editable text. It scrolls sideways when the text is wider
// than the view, marks a selection with Shift and the mouse, and selects
// everything when it gets the focus, so that typing replaces the old text.
//
// Record (GetData/SetData): a length byte and MaxLen bytes, MaxLen + 1 in
// all, like the other controls' records packed without gaps. Lines longer
// than 255 characters keep their text in Data only.
#pragma once

#include <string>

#include "tv/views/view.h"

namespace tv {

class TInputLine : public TView {
public:
    TInputLine(const TRect& bounds, int maxLen);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    uint16_t DataSize() override;
    void GetData(void* rec) override;
    void SetData(const void* rec) override;

    // Sets the text (cut to MaxLen) and selects all of it.
    void SetText(std::string_view cp866);
    void SelectAll(bool enable);

    std::string Data;  // CP866
    int MaxLen;
    int CurPos = 0;
    int FirstPos = 0;
    int SelStart = 0;
    int SelEnd = 0;

    // What cut and copy in any input line leave for paste.

private:
    bool CanScroll(int delta) const;
    int MousePos(const TEvent& event) const;
    int MouseDelta(const TEvent& event) const;
    void HandleMouse(TEvent& event);
    bool HandleKey(const KeyDownEvent& key);
    void DeleteSelection();
    void InsertText(std::string_view text);
    void InsertPaste(std::string_view utf8);
    void AdjustSelection(int anchor);
    void ScrollToCursor();
};

}  // namespace tv
