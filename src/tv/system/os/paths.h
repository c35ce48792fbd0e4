// Paths as strings: joining, splitting, making absolute. '/' is the
// separator; nothing is ever cut to a length.
#pragma once

#include <string>
#include <string_view>

namespace tv {

// dir + '/' + name; no doubled separator; an empty dir gives name alone.
std::string JoinPath(std::string_view dir, std::string_view name);

// "dir/name.ext" -> "dir/" (with its separator, or empty), "name", ".ext"
// (with its dot, or empty). A leading dot ("/x/.profile") is part of the name.
struct PathParts {
    std::string dir, name, ext;
};
PathParts SplitPath(std::string_view path);

// The absolute form of path against currentDir (itself absolute), with ".",
// ".." and doubled separators resolved; a trailing separator is kept.
std::string ExpandPath(std::string_view path, std::string_view currentDir);
// Against the process's current directory.
std::string ExpandPath(std::string_view path);

}  // namespace tv
