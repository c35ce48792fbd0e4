// The drop-down list of a history button: the texts of one history list,
// newest first, in a small framed window. Enter or a double click takes
// the focused text, Esc closes it without one.
#pragma once

#include "tv/dialogs/list_viewer.h"
#include "tv/views/window.h"

namespace tv {

class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, uint8_t historyId);

    const TPalette* GetPalette() const override;
    std::string GetText(int item, int maxLen) override;
    void HandleEvent(TEvent& event) override;

    uint8_t HistoryId;
};

class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, uint8_t historyId);

    const TPalette* GetPalette() const override;
    std::string GetSelection();  // the focused text

    THistoryViewer* Viewer = nullptr;
};

}  // namespace tv
