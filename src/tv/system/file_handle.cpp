/*
 * Owns one POSIX descriptor, with -1 in fd_ meaning closed. The constructor resolves the path,
 * opens it and then rejects unsuitable file types, leaving the reason in openError_. Reads, writes
 * and seeks share the descriptor's single file offset, so their order matters.
 */
#include "tv/system/file_handle.h"

#include "tv/system/dos_files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tv {

FileHandle::FileHandle(const std::string& path, FileOpenMode mode) {
    int flags = O_CLOEXEC;
    switch (mode) {
        case FileOpenMode::Read: flags |= O_RDONLY | O_NONBLOCK; break;  // opening a FIFO would block
        case FileOpenMode::CreateTruncate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
        case FileOpenMode::ReadWrite: flags |= O_RDWR; break;
    }
    const std::string name = ResolveDosName(path);
    do {
        fd_ = ::open(name.c_str(), flags, 0666);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        openError_ = errno;
        return;
    }
    struct stat st {};
    // open() accepts a directory for reading, so the type can only be checked on the open
    // descriptor.
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        openError_ = EISDIR;
        Close();
    } else if (mode == FileOpenMode::Read && !S_ISREG(st.st_mode)) {
        // A device or a FIFO has no end to read to.
        openError_ = EINVAL;
        Close();
    }
}

FileHandle::FileHandle(FileHandle&& other) noexcept : fd_(other.fd_), openError_(other.openError_) {
    // The source gives up the descriptor, otherwise both destructors would close it.
    other.fd_ = -1;
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        openError_ = other.openError_;
        other.fd_ = -1;
    }
    return *this;
}

FileHandle::~FileHandle() { Close(); }

long FileHandle::Read(void* buffer, std::size_t count) {
    if (fd_ < 0) return -1;
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    // read() may deliver less than asked, so only 0 ends the loop early: asking 100 with 60 left
    // gets 60, then 0, and returns 60.
    while (done < count) {
        ssize_t n = ::read(fd_, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        done += std::size_t(n);
    }
    return long(done);
}

long FileHandle::Write(const void* buffer, std::size_t count) {
    if (fd_ < 0) return -1;
    const auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        ssize_t n = ::write(fd_, p + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        // A zero-byte write counts as failure, since retrying it could loop forever. Bytes already
        // written stay in the file although -1 is returned.
        if (n <= 0) return -1;
        done += std::size_t(n);
    }
    return long(done);
}

bool FileHandle::Seek(int64_t position) {
    if (fd_ < 0 || position < 0) return false;
    return ::lseek(fd_, off_t(position), SEEK_SET) == off_t(position);
}

int64_t FileHandle::Size() const {
    if (fd_ < 0) return -1;
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return -1;
    return int64_t(st.st_size);
}

// Repeated calls do nothing, and openError_ survives for the caller.
void FileHandle::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace tv
