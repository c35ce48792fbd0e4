// What the colour dialog offers: named groups of named items, each item being
// one entry of the application palette, and the broadcasts by which the
// dialog's parts tell each other what the user chose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tv {

struct TColorItem {
    std::string Name;  // CP866
    uint8_t Index;     // the application-palette entry, from 1
};

struct TColorGroup {
    std::string Name;  // CP866
    std::vector<TColorItem> Items;
};

using TColorGroups = std::vector<TColorGroup>;

// Broadcasts inside the colour dialog; infoPtr is the sender.
constexpr uint16_t cmColorGroupFocused = 301, cmColorItemFocused = 302, cmColorForegroundChanged = 303,
                   cmColorBackgroundChanged = 304, cmColorMonoChanged = 305;

}  // namespace tv
