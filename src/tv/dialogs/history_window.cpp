/*
 * Shows one history list in a framed window and ends the modal run with cmOK or cmCancel. The
 * window builds two scroll bars and a viewer inside its frame; the viewer reads its texts from the
 * history store by HistoryId. After the run the caller asks GetSelection for the focused text, so
 * the window object must still exist then.
 */
#include "tv/dialogs/history_window.h"

#include <algorithm>

#include "tv/base/commands.h"
#include "tv/model/history_store.h"
#include "tv/views/scroll_bar.h"

namespace tv {

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                               uint8_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
    SetRange(HistoryCount(historyId));
    // Texts run newest first, so the focus starts on the one before the newest, if there are two
    // or more.
    if (Range > 1) FocusItem(1);
    int widest = 0;
    for (int i = 0; i < Range; ++i) widest = std::max(widest, int(HistoryStr(historyId, i).size()));
    // With a widest text of 40 and a view of 20 columns the bar runs from 0 to 23; when all texts
    // fit, the range is 0 to 0.
    if (hScrollBar != nullptr) hScrollBar->SetRange(0, std::max(widest - Size.X + 3, 0));
}

const TPalette* THistoryViewer::GetPalette() const {
    static const TPalette palette = "\x06\x06\x07\x06\x06";
    return &palette;
}

std::string THistoryViewer::GetText(int item, int maxLen) {
    return HistoryStr(HistoryId, item).substr(0, std::size_t(std::max(maxLen, 0)));
}

void THistoryViewer::HandleEvent(TEvent& event) {
    const bool take = (event.what == evMouseDown && event.mouse.doubleClick) ||
                      (event.what == evKeyDown && event.keyDown.keyCode == kbEnter);
    const bool leave = (event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
                       (event.what == evCommand && event.message.command == cmCancel);
    // These events are taken before the base class sees them, since it would track a double click
    // with the mouse and broadcast the item as selected.
    if (take || leave) {
        EndModal(take ? cmOK : cmCancel);
        ClearEvent(event);
        return;
    }
    TListViewer::HandleEvent(event);
}

THistoryWindow::THistoryWindow(const TRect& bounds, uint8_t historyId) : TWindow(bounds, "", wnNoNumber) {
    Flags = wfClose;
    TRect r = GetExtent();
    r.Grow(-1, -1);
    TScrollBar* h = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = StandardScrollBar(sbVertical | sbHandleKeyboard);
    Viewer = new THistoryViewer(r, h, v, historyId);
    Insert(Viewer);
}

const TPalette* THistoryWindow::GetPalette() const {
    // frame passive, active, icons; scroll bar page, arrows; text, focused text
    static const TPalette palette = "\x13\x13\x15\x18\x19\x13\x14";
    return &palette;
}

std::string THistoryWindow::GetSelection() { return Viewer->GetText(Viewer->Focused, 255); }

}  // namespace tv
