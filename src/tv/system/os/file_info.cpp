/*
 * Turns one stat call into display fields, leaving the defaults in place when the file cannot be
 * examined.
 */
#include "tv/system/os/file_info.h"

#include <ctime>

#include <sys/stat.h>

namespace tv {

FileInfo GetFileInfo(const std::string& path) {
    FileInfo info;
    struct stat st{};
    if (stat(path.c_str(), &st) != 0) return info;
    info.exists = true;
    info.isDirectory = S_ISDIR(st.st_mode);
    info.size = int64_t(st.st_size);
    std::tm local{};
    const std::time_t t = st.st_mtime;
    if (localtime_r(&t, &local) != nullptr) {
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1.
        info.year = local.tm_year + 1900;
        info.month = local.tm_mon + 1;
        info.day = local.tm_mday;
        info.hour = local.tm_hour;
        info.minute = local.tm_min;
    }
    return info;
}

}  // namespace tv
