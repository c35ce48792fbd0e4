// The desktop file "MARVOLIN.DSK" in the current directory: the desktop's
// windows front to back, the palette of the current display mode, the colour
// dialog's last selections and the input lines' histories.
#pragma once

#include <string_view>

namespace tv {
class TStream;
}  // namespace tv

namespace shell {

// The file's first 21 bytes.
constexpr std::string_view DesktopSignature = "Marvolin Desktop File";

// cmSaveDesktop. The file is written beside the old one under a passing
// name and takes its place only once it is complete, so that a failure
// leaves the old file as it was.
void SaveDesktop();
// cmRestoreDesktop: every failure is reported in an error box.
void RestoreDesktop();

// Every view of the desktop but its background, front to back, the end of
// the views, then the current palette.
void WriteDesktopViews(tv::TStream& s);
// After every window agreed to close and closed: the stored views in front
// of the background, each kept within the desktop, then the palette. False
// when a window refused to close (nothing is read then).
bool ReadDesktopViews(tv::TStream& s);

}  // namespace shell
