/*
 * Joins, splits and normalizes paths purely as text; only the one-argument ExpandPath asks the
 * system for anything, the current directory. Symbolic links are not followed, so "/a/link/../b"
 * becomes "/a/b" wherever link points.
 */
#include "tv/system/os/paths.h"

#include <vector>

#include "tv/system/os/dos_files.h"

namespace tv {

std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string out(dir);
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

PathParts SplitPath(std::string_view path) {
    PathParts p;
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    p.dir = std::string(path.substr(0, nameStart));
    std::string_view file = path.substr(nameStart);
    const std::size_t dot = file.rfind('.');
    // A dot at index 0 starts no extension; otherwise the last dot decides, so "a.tar.gz" gives
    // "a.tar" and ".gz".
    if (dot == std::string_view::npos || dot == 0) {
        p.name = std::string(file);
    } else {
        p.name = std::string(file.substr(0, dot));
        p.ext = std::string(file.substr(dot));
    }
    return p;
}

std::string ExpandPath(std::string_view path, std::string_view currentDir) {
    const std::string full = !path.empty() && path[0] == '/' ? std::string(path) : JoinPath(currentDir, path);
    // These views point into full, which must stay alive and unchanged until out is built.
    std::vector<std::string_view> parts;
    std::string_view rest = full;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root there is nothing to drop: "/../a" gives "/a".
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (std::string_view part : parts) {
        out += '/';
        out += part;
    }
    if (out.empty()) return "/";
    // Judged on path as given, so "x/.." ends in a separator but a bare ".." does not.
    const bool trailing = !path.empty() && (path.back() == '/' || path.ends_with("/.") || path.ends_with("/.."));
    if (trailing) out += '/';
    return out;
}

std::string ExpandPath(std::string_view path) { return ExpandPath(path, CurrentDirectory()); }

}  // namespace tv
