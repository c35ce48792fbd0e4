// A file opened through the operating system: the one place where the
// framework's streams meet open/read/write/lseek/close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tv {

enum class FileOpenMode {
    Read,            // existing regular file, reading only; never waits (a FIFO is refused)
    CreateTruncate,  // new or emptied file, reading and writing
    ReadWrite,       // existing file, reading and writing
    CreateNew,       // a file where no entry (not even a link) stands yet, with the given permissions
    WriteExisting,   // existing file, writing only, kept as long as it is
};

// What the operating system knows of a file; `exists` false when it could
// not be asked.
struct FileStatus {
    bool exists = false;
    bool regular = false;
    int64_t size = 0;
    int64_t modifiedNs = 0;  // last modification, nanoseconds since the epoch
    int64_t changedNs = 0;   // last change of contents or attributes (which no one can set back)
    uint64_t device = 0, inode = 0;
    uint32_t mode = 0;       // permission bits with set-id and sticky bits
    uint32_t owner = 0, group = 0;
    uint64_t links = 0;
    bool operator==(const FileStatus&) const = default;
};
FileStatus StatFile(const std::string& path);  // follows symbolic links
// Whether two looks at a name found the same file with the same contents:
// the same device and inode, size, modification and change times (another
// program may put a file's modification time back, never its change time).
bool SameVersion(const FileStatus& a, const FileStatus& b);
// Whether this process may write the file (with its effective ids).
bool MayWrite(const std::string& path);

class FileHandle {
public:
    FileHandle() = default;
    // The path is matched on disk regardless of ASCII case (ResolveDosName).
    // `permissions` apply to a file that is created (before the umask).
    FileHandle(const std::string& path, FileOpenMode mode, uint32_t permissions = 0666);
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool IsOpen() const { return fd_ >= 0; }
    // The operating system's error number of the failed open, else 0.
    int OpenError() const { return openError_; }

    // Bytes transferred (possibly fewer than asked at the end of the file),
    // or -1 on an error.
    long Read(void* buffer, std::size_t count);
    long Write(const void* buffer, std::size_t count);
    bool Seek(int64_t position);
    int64_t Size() const;  // -1 on an error
    FileStatus Status() const;
    // 0 or the errno value.
    int Truncate(int64_t size);
    int Sync();
    int SetOwner(uint32_t owner, uint32_t group);
    int SetMode(uint32_t mode);
    void Close();

private:
    int fd_ = -1;
    int openError_ = 0;
};

}  // namespace tv
