/*
 * Keeps the chosen item's number in Value, so pressing or moving overwrites the previous choice
 * and Mark matches one number.
 */
#include "tv/dialogs/radio_buttons.h"

namespace tv {

void TRadioButtons::Draw() { DrawBox(" ( ) ", " \x07"); }

bool TRadioButtons::Mark(int item) { return item == Value; }

void TRadioButtons::Press(int item) { Value = uint16_t(item); }

void TRadioButtons::MovedTo(int item) { Value = uint16_t(item); }

void TRadioButtons::SetData(const void* rec) {
    TCluster::SetData(rec);
    Sel = Value;
}

}  // namespace tv
