// Files made beside others (a save in progress, a backup copy, a rescued
// text) where nothing stood before: created exclusively and never through a
// symbolic link, so that whatever another user planted under the name is
// neither followed nor written over, and never stands in the way either.
#pragma once

#include <string>

#include "tv/system/os/file_handle.h"

namespace tv {

struct FreshFile {
    FileHandle handle;  // open for writing; closed (OpenError() tells why) when nothing could be made
    std::string name;   // the name it was made under
};

// A new file under `base` or, when anything at all (a file, a link, a
// directory) has that name, under base + separator + "1", "2" and on.
FreshFile CreateFreshFile(const std::string& base, uint32_t permissions, const std::string& separator = "");

// `path` renamed to `base` or, when anything has that name, to base + "1",
// "2" and on; the new name, or empty when it could not be moved.
std::string MoveToFreshName(const std::string& path, const std::string& base);

// A directory of this process's own (mode 0700) under TMPDIR, else /tmp,
// made on first use; empty when none could be made.
std::string PrivateTemporaryDirectory();
// Removes that directory when nothing is left in it (a rescued text keeps it).
void LeavePrivateTemporaryDirectory();

}  // namespace tv
