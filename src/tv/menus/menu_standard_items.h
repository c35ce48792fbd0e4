// The framework's standard File, Edit and Window items with their Russian
// texts, key labels, keys, commands and help contexts.
#pragma once

#include <cstdint>
#include <vector>

#include "tv/menus/menu.h"

namespace tv {

constexpr uint16_t hcNew = 0xFF01, hcOpen = 0xFF02, hcSave = 0xFF03, hcSaveAs = 0xFF04, hcSaveAll = 0xFF05,
                   hcChangeDir = 0xFF06, hcDosShell = 0xFF07, hcExit = 0xFF08;
constexpr uint16_t hcUndo = 0xFF10, hcCut = 0xFF11, hcCopy = 0xFF12, hcPaste = 0xFF13, hcClear = 0xFF14;
constexpr uint16_t hcTile = 0xFF20, hcCascade = 0xFF21, hcCloseAll = 0xFF22, hcResize = 0xFF23,
                   hcZoom = 0xFF24, hcNext = 0xFF25, hcPrev = 0xFF26, hcClose = 0xFF27;

std::vector<TMenuItem> StdFileMenuItems();
std::vector<TMenuItem> StdEditMenuItems();
std::vector<TMenuItem> StdWindowMenuItems();

}  // namespace tv
