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
};

class FileHandle {
public:
    FileHandle() = default;
    // The path is matched on disk regardless of ASCII case (ResolveDosName).
    FileHandle(const std::string& path, FileOpenMode mode);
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
    void Close();

private:
    int fd_ = -1;
    int openError_ = 0;
};

}  // namespace tv
