// The picture viewer's file carries a marker, by which the reader knows it
// under another name ("bitmap.exe", left behind by a reader that was killed
// while a picture showed) from any other program of that name.
#pragma once

#include <string>

namespace tv {

// Kept in every program that includes this, used or not.
[[gnu::used]] inline constexpr char ViewerMarker[] = "marvolin.vwr: the picture viewer of the Marvolin reader";

// Whether the file, a regular one of at most 64 MB, holds the marker.
bool CarriesViewerMarker(const std::string& path);

}  // namespace tv
