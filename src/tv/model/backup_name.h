// Where a file's ".bak" copy goes. As in DOS the extension gives way to
// ".bak" ("a.txt" -> "a.bak"), as long as that name is free or can only be
// this file's copy; when a file of the same name with another extension
// lies beside it ("a.md", whose copy "a.bak" may be), ".bak" follows the
// whole name instead ("a.txt.bak"), so that neither destroys the other's.
#pragma once

#include <string>
#include <string_view>

namespace tv {

// `path` is a name on disk; `lastBackup` the copy this editor made before
// (empty when none).
std::string BackupName(const std::string& path, std::string_view lastBackup);

}  // namespace tv
