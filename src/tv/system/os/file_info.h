// Size and modification time of a file, for showing them (the file
// dialog's information line).
#pragma once

#include <cstdint>
#include <string>

namespace tv {

struct FileInfo {
    bool exists = false;
    bool isDirectory = false;
    int64_t size = 0;
    // Local time of the last modification.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;  // month 1-12
};

FileInfo GetFileInfo(const std::string& path);  // follows symbolic links

}  // namespace tv
