#include "tv/system/os/fresh_file.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <unistd.h>

#include "tv/system/os/dos_files.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/paths.h"

namespace tv {

namespace {

// Enough to step over any stale names; past it the directory is a trap.
constexpr int Attempts = 1000;

// Tries `make` (0 or an errno value) on the names in turn while they are
// taken; the last name tried and its result.
template <typename Make>
std::pair<std::string, int> FirstFreeName(const std::string& base, const std::string& separator, Make make) {
    std::string name = base;
    int error = make(name);
    for (int n = 1; error == EEXIST && n < Attempts; ++n) {
        name = base + separator + std::to_string(n);
        error = make(name);
    }
    return {name, error};
}

}  // namespace

FreshFile CreateFreshFile(const std::string& base, uint32_t permissions, const std::string& separator) {
    FreshFile made;
    made.name = FirstFreeName(base, separator, [&](const std::string& name) {
                    made.handle = FileHandle(name, FileOpenMode::CreateNew, permissions);
                    return made.handle.OpenError();
                }).first;
    return made;
}

std::string MoveToFreshName(const std::string& path, const std::string& base) {
    const auto [name, error] = FirstFreeName(base, "", [&](const std::string& to) { return RenameFile(path, to); });
    return error == 0 ? name : std::string();
}

namespace {

struct PrivateDirectory {
    std::string parent, made;
};
PrivateDirectory privateDirectory;

}  // namespace

std::string PrivateTemporaryDirectory() {
    const std::optional<std::string> tmpdir = GetEnv("TMPDIR");
    const std::string under = tmpdir && !tmpdir->empty() ? *tmpdir : "/tmp";
    PrivateDirectory& d = privateDirectory;
    // Made again when the one made before is gone (a cleaned /tmp).
    if (!d.made.empty() && under == d.parent && IsDirectory(d.made)) return d.made;
    std::string pattern = JoinPath(under, "marvolin.XXXXXX");
    d.made = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
    d.parent = under;
    return d.made;
}

void LeavePrivateTemporaryDirectory() {
    PrivateDirectory& d = privateDirectory;
    if (!d.made.empty() && ::rmdir(d.made.c_str()) == 0) d.made.clear();
}

}  // namespace tv
