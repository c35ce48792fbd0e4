// A scrolling list of Range items in one or more columns, with a focused
// item that the arrow keys, PgUp/PgDn, Home/End and the mouse move. Space
// or a double click selects the focused item (a cmListItemSelected
// broadcast to the owner). The scroll bars follow the focus.
#pragma once

#include <string>

#include "tv/views/view.h"

namespace tv {

class TScrollBar;

class TListViewer : public TView {
public:
    TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    void ChangeBounds(const TRect& bounds) override;

    virtual std::string GetText(int item, int maxLen);  // CP866
    virtual bool IsSelected(int item) { return item == Focused; }
    virtual void FocusItem(int item);
    virtual void SelectItem(int item);
    void FocusItemNum(int item);  // clamped to the range
    void SetRange(int range);

    TScrollBar* HScrollBar;
    TScrollBar* VScrollBar;
    int NumCols;
    int TopItem = 0;
    int Focused = 0;
    int Range = 0;

private:
    int ItemAt(TPoint local) const;
    void ShowScrollBar(TScrollBar* bar);
    void SetSteps();
    void TrackMouse(TEvent& event);
};

}  // namespace tv
