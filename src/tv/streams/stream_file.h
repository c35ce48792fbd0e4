// File streams: TDosStream reads and writes the file directly, TBufStream
// through a buffer (1024 bytes unless told otherwise).
#pragma once

#include <string>
#include <vector>

#include "tv/streams/stream.h"
#include "tv/system/os/file_handle.h"

namespace tv {

class TDosStream : public TStream {
public:
    // mode is stCreate, stOpenRead, stOpenWrite or stOpen. A file that can't
    // be opened leaves the stream in stInitError (ErrorInfo: the system's
    // error number), where GetSize and GetPos give -1.
    TDosStream(const std::string& fileName, uint16_t mode);
    // On a file already open (stInitError when it is not).
    explicit TDosStream(FileHandle handle);

    int32_t GetPos() override;
    int32_t GetSize() override;
    void Seek(int32_t position) override;
    void Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;

protected:
    // Unbuffered transfers at the handle's position; they set the error state
    // and zero the buffer on a short read.
    bool RawRead(void* buffer, std::size_t count);
    bool RawWrite(const void* buffer, std::size_t count);
    bool RawSeek(int32_t position);
    int32_t RawSize();

private:
    FileHandle handle_;
    int32_t position_ = 0;
};

class TBufStream : public TDosStream {
public:
    TBufStream(const std::string& fileName, uint16_t mode, std::size_t bufferSize = 1024);
    explicit TBufStream(FileHandle handle, std::size_t bufferSize = 1024);
    // Writes what the buffer still holds.
    ~TBufStream() override;

    int32_t GetPos() override;
    int32_t GetSize() override;
    void Seek(int32_t position) override;
    void Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    void Flush() override;

private:
    bool Fill();

    std::vector<uint8_t> buffer_;
    int32_t bufferStart_ = 0;  // file position of buffer_[0]
    std::size_t used_ = 0;     // valid bytes in the buffer
    std::size_t cursor_ = 0;   // the stream's position within the buffer
    bool dirty_ = false;       // the valid bytes are written data not yet on disk
};

}  // namespace tv
