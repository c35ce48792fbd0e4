#include "tv/system/core/mouse_report.h"

#include <algorithm>

#include "tv/system/core/key_map.h"

namespace tv {

namespace {

constexpr int MotionBit = 32, WheelBit = 64;
// Shift, Alt and Ctrl are bits 2-4 of a report: the modifier bits of a key
// sequence, two places up.
constexpr int ModifierShift = 2;

uint8_t ButtonOf(int low) {
    switch (low) {
        case 0: return mbLeftButton;
        case 1: return mbMiddleButton;
        case 2: return mbRightButton;
        default: return 0;
    }
}

}  // namespace

std::optional<TEvent> MouseReportReader::sgr(int code, int column, int row, bool release) {
    return report(code, column - 1, row - 1, release, true);
}

std::optional<TEvent> MouseReportReader::x10(uint8_t code, uint8_t column, uint8_t row) {
    const int c = code - 32;
    // X10 marks every release with button 3 and does not say which one.
    const bool release = (c & 3) == 3 && !(c & (MotionBit | WheelBit));
    return report(c, column - 33, row - 33, release, false);
}

std::optional<TEvent> MouseReportReader::report(int code, int x, int y, bool release,
                                                bool releaseKnowsButton) {
    if (code < 0) return std::nullopt;
    TEvent ev;
    ev.mouse.where = {std::max(x, 0), std::max(y, 0)};
    ev.mouse.controlKeyState = ShiftStateFor((code >> ModifierShift) & (ModShift | ModAlt | ModCtrl));
    const uint8_t button = ButtonOf(code & 3);
    if (code & WheelBit) {
        if (release || (code & 3) > 1) return std::nullopt;  // wheel releases, sideways wheel
        ev.what = evMouseWheel;
        ev.mouse.wheel = (code & 3) == 0 ? mwUp : mwDown;
        ev.mouse.buttons = held_;
        return ev;
    }
    if (code & MotionBit) {
        // A motion report with no button means none is held, whatever we missed.
        held_ = button ? uint8_t(held_ | button) : 0;
        ev.what = evMouseMove;
    } else if (release) {
        held_ = releaseKnowsButton ? uint8_t(held_ & ~button) : 0;
        ev.what = evMouseUp;
    } else {
        if (!button) return std::nullopt;
        held_ = uint8_t(held_ | button);
        ev.what = evMouseDown;
    }
    ev.mouse.buttons = held_;
    return ev;
}

}  // namespace tv
