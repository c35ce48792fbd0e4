/*
 * Keeps one independent mark per bit of Value: item 3 toggles 8, and items beyond 15 are never
 * marked.
 */
#include "tv/dialogs/check_boxes.h"

namespace tv {

void TCheckBoxes::Draw() { DrawBox(" [ ] ", " X"); }

bool TCheckBoxes::Mark(int item) { return item >= 0 && item < 16 && (Value & (1u << item)) != 0; }

void TCheckBoxes::Press(int item) {
    if (item >= 0 && item < 16) Value = uint16_t(Value ^ (1u << item));
}

}  // namespace tv
