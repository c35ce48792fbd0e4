/*
 * Runs the double-click setting live: each move of the scroll bar is broadcast to the dialog,
 * which stores the value in DoubleDelay at once, so the test field can be tried with the new
 * interval. OldDelay holds the value from before, for Cancel to restore.
 */
#include "tv/gadgets/mouse_dialog.h"

#include <algorithm>

#include "text/cp866.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/check_boxes.h"
#include "tv/dialogs/label.h"
#include "tv/views/scroll_bar.h"

namespace tv {

using namespace text::literals;

namespace {

constexpr int MinDelay = 1, MaxDelay = 20;

}  // namespace

TClickTester::TClickTester(const TRect& bounds, std::string_view text) : TStaticText(bounds, text) {}

const TPalette* TClickTester::GetPalette() const {
    static const TPalette palette = "\x07\x08";  // the label's normal and selected colours
    return &palette;
}

void TClickTester::Draw() {
    // These are indexes into the two-entry palette above, not screen attributes.
    const uint8_t color = uint8_t(GetColor(Clicked ? 2 : 1));
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    b.MoveStr(0, Text, color);
    WriteLine(0, 0, Size.X, 1, b);
}

void TClickTester::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.what == evMouseDown) {
        if (event.mouse.doubleClick) {
            Clicked = !Clicked;
            DrawView();
        }
        // Single clicks are consumed as well, though only a double click swaps the colour.
        ClearEvent(event);
    }
}

TMouseDialog::TMouseDialog() : TDialog(TRect(0, 0, 34, 12), "Установки мыши"_cp), OldDelay(DoubleDelay) {
    Options |= ofCentered;

    DelayBar = new TScrollBar(TRect(3, 4, 30, 5));
    // The bar starts within 1 to 20 even if DoubleDelay lies outside; OldDelay keeps the unclamped
    // value.
    DelayBar->SetParams(std::clamp(DoubleDelay, MinDelay, MaxDelay), MinDelay, MaxDelay, 20, 1);
    // A scroll bar is not selectable by default; without this the Select below and the label could
    // not give it the focus.
    DelayBar->Options |= ofSelectable;
    Insert(DelayBar);
    Insert(new TLabel(TRect(2, 2, 22, 3), "Двойной щелчок ~м~ыши"_cp, DelayBar));
    Insert(new TClickTester(TRect(3, 3, 30, 4), "Быстро   Средне    Медленно"_cp));
    Insert(new TCheckBoxes(TRect(3, 6, 30, 7), std::vector<std::string>{std::string("~Р~еверс кнопок мыши"_cp)}));
    Insert(new TButton(TRect(9, 9, 19, 11), "О~К~"_cp, cmOK, bfDefault));
    Insert(new TButton(TRect(21, 9, 31, 11), "Отмена"_cp, cmCancel, bfNormal));
    DelayBar->Select();
}

void TMouseDialog::HandleEvent(TEvent& event) {
    // Must come before the base call, which ends a modal dialog on cmCancel and clears the event.
    if (event.what == evCommand && event.message.command == cmCancel) DoubleDelay = OldDelay;
    TDialog::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
        event.message.infoPtr == DelayBar) {
        DoubleDelay = DelayBar->Value;
        ClearEvent(event);
    }
}

}  // namespace tv
