/*
 * Wraps one descriptor that FileHandle owns from open to Close. The constructor resolves the name,
 * opens it and then checks what was opened; a refusal leaves the handle closed with openError_
 * set. The other methods test fd_ first, so a closed handle yields a failure value instead of
 * reaching the system. StatFile and Status share StatusOf, which lets SameVersion compare a look
 * by name with one through an open handle.
 */
#include "tv/system/os/file_handle.h"

#include "tv/system/os/dos_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

namespace {

FileStatus StatusOf(const struct stat& st) {
    FileStatus s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.size = int64_t(st.st_size);
    // Widened before multiplying, so the product is 64-bit: 5 s and 7 ns give 5000000007.
    s.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changedNs = int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    s.device = uint64_t(st.st_dev);
    s.inode = uint64_t(st.st_ino);
    s.mode = uint32_t(st.st_mode & 07777);
    s.owner = uint32_t(st.st_uid);
    s.group = uint32_t(st.st_gid);
    s.links = uint64_t(st.st_nlink);
    return s;
}

// Takes the system call as its argument, so errno is read right after the call has returned.
int ErrnoOf(int result) { return result == 0 ? 0 : errno; }

}  // namespace

FileStatus StatFile(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return StatusOf(st);
}

// Two missing files compare equal, both holding the defaults. A chmod moves the change time and so
// makes a difference too.
bool SameVersion(const FileStatus& a, const FileStatus& b) {
    return a.exists == b.exists && a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modifiedNs == b.modifiedNs && a.changedNs == b.changedNs;
}

bool MayWrite(const std::string& path) { return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0; }

FileHandle::FileHandle(const std::string& path, FileOpenMode mode, uint32_t permissions) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case FileOpenMode::Read: flags |= O_RDONLY | O_NONBLOCK; break;  // opening a FIFO would block
        case FileOpenMode::CreateTruncate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
        case FileOpenMode::ReadWrite: flags |= O_RDWR; break;
        case FileOpenMode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW; break;
        case FileOpenMode::WriteExisting: flags |= O_WRONLY | O_NONBLOCK; break;  // refused below unless regular
    }
    const std::string name = ResolveDosName(path);
    do {
        // CreateNew uses the path as spelt, so O_EXCL tests that spelling alone. With "A.TXT" on a
        // case-sensitive disk, CreateTruncate of "a.txt" empties it, while CreateNew makes a
        // second file.
        fd_ = ::open(mode == FileOpenMode::CreateNew ? path.c_str() : name.c_str(), flags, mode_t(permissions));
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        // A directory can be opened for reading, so it has to be turned away after the open.
        openError_ = EISDIR;
        Close();
    } else if ((mode == FileOpenMode::Read || mode == FileOpenMode::WriteExisting) && !S_ISREG(st.st_mode)) {
        // A device or a FIFO has no end to read to.
        openError_ = EINVAL;
        Close();
    }
}

FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(other.fd_), openError_(other.openError_) {
    // Ownership has moved; otherwise the destructor of the other handle would close this
    // descriptor.
    other.fd_ = -1;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, assigning a handle to itself would close its own descriptor.
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        openError_ = other.openError_;
        other.fd_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() { Close(); }

// Keeps reading until the count is met or the file ends: asked for 10 with 6 left, it gets 6, then
// 0, and returns 6. An error gives -1 even after some bytes have arrived, and the position has
// then moved.
long FileHandle::Read(void* buffer, std::size_t count) {
    if (fd_ < 0) return -1;
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::read(fd_, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += std::size_t(n);
    }
    return long(done);
}

// Returns the full count or -1; after a failure part of the data may already be in the file.
long FileHandle::Write(const void* buffer, std::size_t count) {
    if (fd_ < 0) return -1;
    const auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd_, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        done += std::size_t(n);
    }
    return long(done);
}

bool FileHandle::Seek(int64_t position) {
    if (fd_ < 0 || position < 0) return false;
    // Seeking past the end succeeds; the file grows only when something is written there.
    return ::lseek(fd_, off_t(position), SEEK_SET) == off_t(position);
}

int64_t FileHandle::Size() const {
    if (fd_ < 0) return -1;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return -1;
    return int64_t(st.st_size);
}

FileStatus FileHandle::Status() const {
    struct stat st {};
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return {};
    return StatusOf(st);
}

// Growing fills with zero bytes, and the read and write position stays where it was.
int FileHandle::Truncate(int64_t size) { return fd_ < 0 ? EBADF : ErrnoOf(::ftruncate(fd_, off_t(size))); }
int FileHandle::Sync() { return fd_ < 0 ? EBADF : ErrnoOf(::fsync(fd_)); }
int FileHandle::SetOwner(uint32_t owner, uint32_t group) {
    // An id of 0xFFFFFFFF turns into -1, which fchown takes as leaving that id unchanged.
    return fd_ < 0 ? EBADF : ErrnoOf(::fchown(fd_, uid_t(owner), gid_t(group)));
}
int FileHandle::SetMode(uint32_t mode) { return fd_ < 0 ? EBADF : ErrnoOf(::fchmod(fd_, mode_t(mode))); }

void FileHandle::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        // Makes a second Close, or the destructor after it, do nothing.
        fd_ = -1;
    }
}

}  // namespace tv
