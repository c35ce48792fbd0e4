// The framework's command codes. Codes 0-255 can be disabled through the
// command set; the program's own commands (shell/) live above 1000.
#pragma once

#include <cstdint>

namespace tv {

constexpr uint16_t cmValid = 0, cmQuit = 1, cmError = 2, cmMenu = 3, cmClose = 4, cmZoom = 5,
                   cmResize = 6, cmNext = 7, cmPrev = 8, cmHelp = 9;
constexpr uint16_t cmOK = 10, cmCancel = 11, cmYes = 12, cmNo = 13, cmDefault = 14;
constexpr uint16_t cmCut = 20, cmCopy = 21, cmPaste = 22, cmUndo = 23, cmClear = 24, cmTile = 25,
                   cmCascade = 26;
constexpr uint16_t cmNew = 30, cmOpen = 31, cmSave = 32, cmSaveAs = 33, cmSaveAll = 34,
                   cmChangeDir = 35, cmDosShell = 36, cmCloseAll = 37;
constexpr uint16_t cmFind = 82, cmReplace = 83, cmSearchAgain = 84;

// Broadcasts.
constexpr uint16_t cmReceivedFocus = 50, cmReleasedFocus = 51, cmCommandSetChanged = 52,
                   cmScrollBarChanged = 53, cmScrollBarClicked = 54, cmSelectWindowNum = 55,
                   cmListItemSelected = 56, cmRecordHistory = 60, cmGrabDefault = 61,
                   cmReleaseDefault = 62, cmUpdateTitle = 63;
// A closing of several windows was cancelled: any agreement to drop
// changes given on the way no longer holds.
constexpr uint16_t cmCloseCancelled = 64;
// The program is being terminated: each modified editor keeps its text in a
// file of its own and adds a line about it to the std::vector<std::string>
// that infoPtr points to.
constexpr uint16_t cmKeepUnsavedWork = 65;

}  // namespace tv
