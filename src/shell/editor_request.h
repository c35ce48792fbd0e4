// The program's answer to every question of its editors: Russian message
// boxes, the Find and Replace dialogs, the save-as file dialog, and the
// replace prompt placed clear of the match.
#pragma once

#include <cstdint>

#include "tv/base/rect.h"

namespace shell {

// Installed as the framework's EditorDialog at start.
uint16_t EditorRequest(int request, void* info);

// Where the "Заменить?" box stands (desktop coordinates) for a desktop at
// `origin` (screen coordinates) of `size`, with the editor's cursor on
// screen row cursorRow: at the top, unless the cursor is on or above the
// second row below it; then two rows above the desktop's bottom.
tv::TRect ReplacePromptRect(tv::TPoint origin, tv::TPoint size, int cursorRow);

// History list of the save-as dialog's name (shared with the
// change-directory dialog).
constexpr uint8_t SaveAsHistoryId = 101;

}  // namespace shell
