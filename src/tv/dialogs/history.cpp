/*
 * Drops a list of earlier texts over the input line in Link and puts the chosen one back into it.
 * HandleEvent decides when to record the line's text and when to open the list. DropDown records
 * first, runs the window modally and copies its selection only if the run ends with cmOK.
 */
#include "tv/dialogs/history.h"

#include <memory>

#include "tv/base/commands.h"
#include "tv/dialogs/history_window.h"
#include "tv/dialogs/input_line.h"
#include "tv/model/history_store.h"
#include "tv/views/group.h"

namespace tv {

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
    // Down goes to the focused line, not to this view, so the key is picked up in the post-process
    // pass; the recording requests come as broadcasts.
    Options |= ofPostProcess;
    EventMask |= evBroadcast;
}

const TPalette* THistory::GetPalette() const {
    // arrow, sides
    static const TPalette palette = "\x16\x17";
    return &palette;
}

void THistory::Draw() {
    TDrawBuffer b;
    b.MoveCStr(0, "\xDE~\x19~\xDD", GetColor(0x0102));
    WriteLine(0, 0, Size.X, Size.Y, b);
}

THistoryWindow* THistory::InitHistoryWindow(const TRect& bounds) {
    auto* w = new THistoryWindow(bounds, HistoryId);
    w->HelpCtx = Link->HelpCtx;
    return w;
}

void THistory::RecordHistory(std::string_view text) { HistoryAdd(HistoryId, text); }

void THistory::DropDown() {
    // This comes before the window is built, because the viewer reads the list's length in its
    // constructor.
    RecordHistory(Link->Data);
    TRect r = Link->GetBounds();
    --r.A.X;
    ++r.B.X;
    // A line at (10,5)-(30,6) gives (9,4)-(31,12) after the steps below, if the owner has room:
    // eight rows, of which the frame takes two.
    r.B.Y += 7;
    --r.A.Y;
    r.Intersect(Owner->GetExtent());
    --r.B.Y;
    std::unique_ptr<THistoryWindow> window(InitHistoryWindow(r));
    if (Owner->ExecView(window.get()) == cmOK) {
        Link->SetText(window->GetSelection());
        Link->DrawView();
    }
}

void THistory::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (Link == nullptr) return;
    const bool down = event.what == evKeyDown && (event.keyDown.keyCode == kbDown || event.keyDown.keyCode == kbCtrlX) &&
                      Link->GetState(sfFocused);
    if (event.what == evMouseDown || down) {
        // The list opens only if the line accepts the focus; the event is used up either way.
        if (Link->Focus() && Owner != nullptr) DropDown();
        ClearEvent(event);
    } else if (event.what == evBroadcast) {
        if ((event.message.command == cmReleasedFocus && event.message.infoPtr == Link) ||
            event.message.command == cmRecordHistory)
            RecordHistory(Link->Data);
    }
}

}  // namespace tv
