// Terminal mouse reports (SGR "ESC [ < b;x;y M/m" and the old X10
// "ESC [ M b x y") turned into the framework's mouse events.
#pragma once

#include <cstdint>
#include <optional>

#include "tv/system/core/types.h"

namespace tv {

// Remembers which buttons are held between reports, since a report names
// only the one button that changed.
class MouseReportReader {
public:
    // SGR report: button code, 1-based column and row, final 'M' or 'm'.
    std::optional<TEvent> sgr(int code, int column, int row, bool release);
    // X10 report: the three bytes after "ESC [ M" as sent (each offset by 32).
    std::optional<TEvent> x10(uint8_t code, uint8_t column, uint8_t row);

private:
    std::optional<TEvent> report(int code, int x, int y, bool release, bool releaseKnowsButton);
    uint8_t held_ = 0;
};

}  // namespace tv
