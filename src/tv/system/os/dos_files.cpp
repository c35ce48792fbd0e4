/*
 * Bridges DOS-style names and POSIX calls. ResolveDosName turns a path into the spelling found on
 * disk, and FileReadable, RenameFile and RemoveFile pass their paths through it before touching
 * anything; the other functions take the path as spelt. Calls that change something hand back
 * errno straight after the failure, before another call can overwrite it. No state is kept here,
 * so each call looks at the file system afresh.
 */
#include "tv/system/os/dos_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tv/system/os/paths.h"

namespace tv {

namespace {

// Folds only a to z (97 becomes 65), so bytes of 128 and above must match exactly, whatever the
// encoding.
bool SameIgnoringAsciiCase(const char* a, const std::string& b) {
    std::size_t i = 0;
    for (; a[i] && i < b.size(); ++i) {
        auto fold = [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; };
        if (fold(static_cast<unsigned char>(a[i])) != fold(static_cast<unsigned char>(b[i]))) return false;
    }
    // Both must end together: "FOO" against "foo.c" stops at 3 with two characters left over, and
    // does not match.
    return a[i] == '\0' && i == b.size();
}

bool Exists(const std::string& path) {
    struct stat st{};
    // lstat does not follow links, so a dangling symbolic link still counts as an entry that takes
    // the name.
    return lstat(path.c_str(), &st) == 0;
}

struct DirCloser {
    void operator()(DIR* d) const { closedir(d); }
};

}  // namespace

std::string ResolveDosName(const std::string& path) {
    if (path.empty() || Exists(path)) return path;
    const PathParts parts = SplitPath(path);
    const std::string name = parts.name + parts.ext;
    if (name.empty()) return path;
    std::unique_ptr<DIR, DirCloser> dir(opendir(parts.dir.empty() ? "." : parts.dir.c_str()));
    if (!dir) return path;
    while (const dirent* e = readdir(dir.get())) {
        // With several entries differing only in case, the first that readdir yields wins; that
        // order is unspecified.
        if (SameIgnoringAsciiCase(e->d_name, name)) return parts.dir + e->d_name;
    }
    return path;
}

bool FileReadable(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer; fstat then asks about the
    // very file opened.
    const int fd = open(ResolveDosName(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st{};
    const bool regular = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    close(fd);
    return regular;
}

bool IsRegularFile(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int RenameFile(const std::string& from, const std::string& to) {
    const std::string source = ResolveDosName(from);
    if (Exists(ResolveDosName(to))) return EEXIST;
    // The check above covers other case spellings; this flag makes the kernel refuse the exact
    // spelling in the same step as the rename.
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without the no-replace rename: a hard link also refuses
    // an existing target.
    if (link(source.c_str(), to.c_str()) != 0) return errno;
    if (unlink(source.c_str()) != 0) {
        // Kept because the unlink that takes the new name back may change errno.
        const int err = errno;
        unlink(to.c_str());
        return err;
    }
    return 0;
}

int RemoveFile(const std::string& path) { return unlink(ResolveDosName(path).c_str()) == 0 ? 0 : errno; }

int ReplaceFile(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int SyncFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return result;
}

std::string FollowLinks(const std::string& path) {
    // realpath allocates the result with malloc when given no buffer, hence free as the deleter.
    std::unique_ptr<char, decltype(&free)> real(realpath(path.c_str(), nullptr), &free);
    return real ? std::string(real.get()) : path;
}

int CopyPermissions(const std::string& from, const std::string& to) {
    struct stat st {};
    if (stat(from.c_str(), &st) != 0) return errno;
    // The mask drops the file type: 0100644 becomes 0644.
    return chmod(to.c_str(), st.st_mode & 07777) == 0 ? 0 : errno;
}

std::string CurrentDirectory() {
    std::unique_ptr<char, decltype(&free)> cwd(getcwd(nullptr, 0), &free);
    return cwd ? std::string(cwd.get()) : std::string();
}

int SetCurrentDirectory(const std::string& path) { return chdir(path.c_str()) == 0 ? 0 : errno; }

DirectoryListing ListDirectory(const std::string& dir) {
    DirectoryListing listing;
    std::unique_ptr<DIR, DirCloser> d(opendir(dir.empty() ? "." : dir.c_str()));
    if (!d) {
        listing.error = errno;
        return listing;
    }
    // readdir returns null both at the end and on failure; only errno tells them apart, so it is
    // zeroed before each call that matters.
    errno = 0;
    while (const dirent* e = readdir(d.get())) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        bool isDir = e->d_type == DT_DIR;
        // Some file systems give no type, and a link has to be followed: a link to a directory is
        // listed as a directory.
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) isDir = IsDirectory(JoinPath(dir, name));
        listing.entries.push_back({name, isDir});
        errno = 0;
    }
    listing.error = errno;
    return listing;
}

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace tv
