// The small button right of an input line that drops down the line's
// history list (a click, or Down while the line has the focus). The line's
// text is added to the list when the line loses the focus and when a
// cmRecordHistory broadcast asks for it.
#pragma once

#include "tv/views/view.h"

namespace tv {

class TInputLine;
class THistoryWindow;

class THistory : public TView {
public:
    THistory(const TRect& bounds, TInputLine* link, uint8_t historyId);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    virtual THistoryWindow* InitHistoryWindow(const TRect& bounds);
    virtual void RecordHistory(std::string_view text);

    TInputLine* Link;
    uint8_t HistoryId;

private:
    void DropDown();
};

}  // namespace tv
