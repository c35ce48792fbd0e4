// The picture viewer's file carries a marker, by which the reader knows it
// under another name ("bitmap.exe", left behind by a reader that was killed
// while a picture showed) from any other program of that name.
#pragma once

#include <string>

namespace tv {

// The marker as the viewer carries it; the viewer's main() keeps a copy.
// The reader compares with a copy it makes at run time from the text
// backwards, so that the reader's own file never carries the marker.
inline constexpr char ViewerMarker[] = "marvolin.vwr: the picture viewer of the Marvolin reader";
inline constexpr char ViewerMarkerBackwards[] = "redaer nilovraM eht fo reweiv erutcip eht :rwv.nilovram";

// Whether the file, a regular one of at most 64 MB, holds the marker.
bool CarriesViewerMarker(const std::string& path);

}  // namespace tv
