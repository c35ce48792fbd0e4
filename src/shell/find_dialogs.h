// The Find and Replace dialogs, and their records as the controls lay them
// out (each input line's length byte and 80 characters, then the check
// boxes' word, packed without gaps).
#pragma once

#include <array>
#include <cstddef>

#include "tv/editor/editor_dialog.h"

namespace tv {
class TDialog;
}  // namespace tv

namespace shell {

// History lists of the find text and of the new text.
constexpr uint8_t FindHistoryId = 10, ReplaceHistoryId = 11;

tv::TDialog* MakeFindDialog();     // the caller owns it
tv::TDialog* MakeReplaceDialog();  // the caller owns it

constexpr std::size_t DialogTextSize = tv::MaxFindStrLen + 1;
using FindDialogData = std::array<unsigned char, DialogTextSize + 2>;
using ReplaceDialogData = std::array<unsigned char, 2 * DialogTextSize + 2>;

FindDialogData PackFindRecord(const tv::TFindDialogRec& rec);
tv::TFindDialogRec UnpackFindRecord(const FindDialogData& data);
ReplaceDialogData PackReplaceRecord(const tv::TReplaceDialogRec& rec);
tv::TReplaceDialogRec UnpackReplaceRecord(const ReplaceDialogData& data);

}  // namespace shell
