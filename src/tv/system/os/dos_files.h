// Files the DOS way on a POSIX file system: a name matches a directory entry
// whose name differs only in ASCII case (the exact spelling preferred).
// Errors come back as errno values (0 = success); nothing throws.
#pragma once

#include <string>
#include <vector>

namespace tv {

// The existing entry that `path` names, ignoring ASCII case in its last
// component; `path` itself when it exists as spelt or nothing matches.
std::string ResolveDosName(const std::string& path);

// True when the file (matched as above) is a regular file that can be opened
// for reading; a directory is not.
bool FileReadable(const std::string& path);
bool IsRegularFile(const std::string& path);  // as spelt; follows symbolic links
bool IsDirectory(const std::string& path);

// Renames (matching `from` as above); refuses with EEXIST when `to`, in any
// case spelling, already exists, so nothing is ever overwritten.
int RenameFile(const std::string& from, const std::string& to);
int RemoveFile(const std::string& path);
// Puts `from` in the place of `to` in one step, replacing it when it exists:
// whoever opens `to` finds the old file or the new one, never neither.
int ReplaceFile(const std::string& from, const std::string& to);
// Waits until the file's contents are on the disk.
int SyncFile(const std::string& path);

// The file a symbolic link ends at (the path itself when it is no link or
// the link dangles), so that a file written in its place replaces the target,
// not the link.
std::string FollowLinks(const std::string& path);
// Gives `to` the permission bits of `from`.
int CopyPermissions(const std::string& from, const std::string& to);

std::string CurrentDirectory();  // empty when it cannot be found
int SetCurrentDirectory(const std::string& path);

struct DirectoryEntry {
    std::string name;  // the bytes on disk, not necessarily UTF-8
    bool isDirectory = false;
};
struct DirectoryListing {
    std::vector<DirectoryEntry> entries;  // without "." and "..", in no particular order
    int error = 0;
};
DirectoryListing ListDirectory(const std::string& dir);

// The system's text for an errno value.
std::string ErrorText(int error);

}  // namespace tv
