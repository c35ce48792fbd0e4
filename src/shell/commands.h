// The program's own command codes and the help contexts of its menus,
// windows and dialogs. Help contexts are topic numbers of the reference.
#pragma once

#include <cstdint>

#include "help/help_commands.h"

namespace shell {

using help::cmHelpBack;
using help::hcPicture;
using help::hcSearchReference;

// Commands of the shell's menus.
constexpr uint16_t cmAbout = 1002, cmEmblem = 1003, cmCalendar = 1004, cmCalculator = 1006, cmMouse = 1007,
                   cmColors = 1008, cmSaveDesktop = 1010, cmRestoreDesktop = 1011, cmShowClip = 1012,
                   cmIntroNet = 1014, cmAboutProgram = 1016, cmStartupShow = 1017,
                   cmSearchReference = 1018;

// Topics opened by the FidoNet menu's two help commands.
constexpr uint16_t hcAboutProgram = 3, hcIntroNet = 302;
// Menu titles, left to right.
constexpr uint16_t hcSystemMenu = 5, hcFileMenu = 6, hcEditorMenu = 7, hcSearchMenu = 8, hcFidoNetMenu = 9,
                   hcWindowsMenu = 10, hcSettingsMenu = 11;
// Windows, dialogs and the items that open them.
constexpr uint16_t hcEditorWindow = 7, hcAbout = 12, hcCalendar = 13, hcCalculator = 14, hcShowClip = 15,
                   hcFind = 16, hcReplace = 17, hcSearchAgain = 18, hcMouse = 19, hcColors = 20,
                   hcSaveDesktop = 21, hcRestoreDesktop = 22, hcOpenFileDialog = 23, hcChangeDirDialog = 28,
                   hcMouseDialog = 29, hcColorDialog = 30;
// The emblem item.
constexpr uint16_t hcEmblem = 301;

}  // namespace shell
