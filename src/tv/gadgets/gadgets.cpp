/*
 * Shows the time and a byte count as text on one row. Each view keeps the value it last showed;
 * Update asks the source again and redraws only on a difference, while Draw uses the kept value
 * and never calls the source.
 */
#include "tv/gadgets/gadgets.h"

#include <algorithm>
#include <cstdio>

#include "tv/base/draw_buffer.h"

namespace tv {
namespace {

// Both gadgets take colour 2 of their owner: the bars' normal text.
constexpr uint8_t GadgetColor = 2;

std::string FormatTime(const TimeOfDay& t) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour % 100, t.minute % 100, t.second % 100);
    return text;
}

}  // namespace

// Relies on source_ being declared before shown_: the first reading must come from the member,
// since the parameter is empty after the move.
TClockView::TClockView(const TRect& bounds, TimeSource source)
    : TView(bounds), source_(std::move(source)), shown_(FormatTime(source_())) {}

void TClockView::Draw() {
    TDrawBuffer b;
    uint8_t color = uint8_t(GetColor(GadgetColor));
    b.MoveChar(0, ' ', color, Size.X);
    b.MoveStr(0, shown_, color);
    WriteLine(0, 0, Size.X, 1, b);
}

void TClockView::Update() {
    std::string now = FormatTime(source_());
    if (now != shown_) {
        shown_ = std::move(now);
        DrawView();
    }
}

int TClockView::MsUntilChange() const {
    if (!PartlyVisible()) return -1;
    // At 250 ms this gives 750, and at 999 it gives 1; the clamp keeps the result within 1 to
    // 1000, so it is never a zero wait.
    return 1000 - std::clamp(source_().millisecond, 0, 999);
}

THeapView::THeapView(const TRect& bounds, BytesSource source)
    : TView(bounds), source_(std::move(source)), shown_(source_()) {}

void THeapView::Draw() {
    TDrawBuffer b;
    uint8_t color = uint8_t(GetColor(GadgetColor));
    std::string number = std::to_string(shown_);
    // More than the cells hold shows as all nines: "at least this much".
    if (int(number.size()) > Size.X) number.assign(std::size_t(std::max(Size.X, 0)), '9');
    b.MoveChar(0, ' ', color, Size.X);
    // Right-aligns the number: 4096 in a view 6 wide starts at column 2.
    b.MoveStr(Size.X - int(number.size()), number, color);
    WriteLine(0, 0, Size.X, 1, b);
}

void THeapView::Update() {
    uint64_t now = source_();
    if (now != shown_) {
        shown_ = now;
        DrawView();
    }
}

}  // namespace tv
