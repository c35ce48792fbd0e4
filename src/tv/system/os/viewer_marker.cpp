/*
 * Reads a whole file into memory and searches it for the marker; a file that cannot be opened, is
 * not regular or is too large counts as unmarked.
 */
#include "tv/system/os/viewer_marker.h"

#include <string_view>
#include <vector>

#include "tv/system/os/file_handle.h"

namespace tv {

bool CarriesViewerMarker(const std::string& path) {
    constexpr long Largest = 64L << 20;  // a viewer is a few megabytes
    FileHandle file(path, FileOpenMode::Read);
    if (!file.IsOpen()) return false;
    const FileStatus status = file.Status();
    if (!status.regular || status.size > Largest) return false;
    std::vector<char> bytes(std::size_t(status.size));
    std::size_t length = 0;
    // A read may give less than asked for, so it goes on until the end or an error; what came
    // before is still searched.
    for (long n = 0; length < bytes.size(); length += std::size_t(n)) {
        n = file.Read(bytes.data() + length, bytes.size() - length);
        if (n <= 0) break;
    }
    const std::string_view backwards = ViewerMarkerBackwards;
    const std::string marker(backwards.rbegin(), backwards.rend());
    return std::string_view(bytes.data(), length).find(marker) != std::string_view::npos;
}

}  // namespace tv
