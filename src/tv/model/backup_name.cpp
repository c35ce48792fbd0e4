/*
 * Picks the name for a file's copy, and lists the directory only when a regular file other than
 * the last backup already has the shorter name.
 */
#include "tv/model/backup_name.h"

#include "tv/system/os/dos_files.h"
#include "tv/system/os/paths.h"

namespace tv {

namespace {

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only a to z are folded; other bytes must match exactly.
        auto fold = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; };
        if (fold(a[i]) != fold(b[i])) return false;
    }
    return true;
}

// Another file "name.*" beside `parts`, other than the file itself and the copy.
bool HasNamesake(const PathParts& parts) {
    for (const DirectoryEntry& e : ListDirectory(parts.dir.empty() ? "." : parts.dir).entries) {
        const PathParts other = SplitPath(e.name);
        if (e.isDirectory || !SameIgnoringAsciiCase(other.name, parts.name)) continue;
        if (!SameIgnoringAsciiCase(other.ext, parts.ext) && !SameIgnoringAsciiCase(other.ext, ".bak")) return true;
    }
    return false;
}

}  // namespace

std::string BackupName(const std::string& path, std::string_view lastBackup) {
    const PathParts parts = SplitPath(path);
    const std::string appended = path + ".bak";
    // A file already named "a.bak" gets "a.bak.bak", since replacing its extension would name the
    // file itself.
    if (parts.ext.empty() || SameIgnoringAsciiCase(parts.ext, ".bak")) return appended;
    const std::string replaced = ResolveDosName(parts.dir + parts.name + ".bak");
    if (IsDirectory(replaced)) return appended;
    // lastBackup is compared byte for byte, so callers should pass the string returned earlier. A
    // match skips the search for namesakes.
    if (!IsRegularFile(replaced) || replaced == lastBackup || !HasNamesake(parts)) return replaced;
    return appended;
}

}  // namespace tv
