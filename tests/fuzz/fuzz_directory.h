// A fresh directory of one fuzz run's own in the temporary directory,
// removed with everything in it when the run ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz {

inline const std::filesystem::path& RunDirectory(const std::string& name) {
    static std::filesystem::path made;
    std::string pattern = (std::filesystem::temp_directory_path() / (name + ".XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    made = pattern;
    std::atexit([] { std::filesystem::remove_all(made); });
    return made;
}

}  // namespace fuzz
