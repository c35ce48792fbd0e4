/*
 * Carries the stream rules over to files, directly or through one buffer shared by reading and
 * writing. The Raw methods move the file handle and turn its failures into Status; the buffered
 * class calls them only to empty or fill its buffer. That buffer holds either bytes read ahead or
 * bytes waiting to be written, never both, and Flush is the step between the two. The position
 * callers see is bufferStart_ plus cursor_, not the handle's own.
 */
#include "tv/streams/stream_file.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace tv {
namespace {

bool ModeOf(uint16_t mode, FileOpenMode& out) {
    switch (mode) {
        case stCreate: out = FileOpenMode::CreateTruncate; return true;
        case stOpenRead: out = FileOpenMode::Read; return true;
        case stOpenWrite:
        case stOpen: out = FileOpenMode::ReadWrite; return true;
        default: return false;
    }
}

}  // namespace

TDosStream::TDosStream(const std::string& fileName, uint16_t mode) {
    FileOpenMode how{};
    if (!ModeOf(mode, how)) {
        // An unknown mode opens no file and leaves ErrorInfo 0.
        Error(stInitError, 0);
        return;
    }
    handle_ = FileHandle(fileName, how);
    if (!handle_.IsOpen()) Error(stInitError, int16_t(handle_.OpenError()));
}

TDosStream::TDosStream(FileHandle handle) : handle_(std::move(handle)) {
    if (!handle_.IsOpen()) Error(stInitError, int16_t(handle_.OpenError()));
}

bool TDosStream::RawRead(void* buffer, std::size_t count) {
    long got = handle_.Read(buffer, count);
    if (got == long(count)) {
        position_ += int32_t(count);
        return true;
    }
    // A short read may have filled part of the buffer; the caller gets all zeros instead.
    std::memset(buffer, 0, count);
    Error(stReadError, 0);
    return false;
}

bool TDosStream::RawWrite(const void* buffer, std::size_t count) {
    // Keeps the position within int32_t: at 2147483640 a write of 8 bytes is refused before the
    // file is touched.
    if (count > std::size_t(std::numeric_limits<int32_t>::max() - position_) ||
        handle_.Write(buffer, count) != long(count)) {
        Error(stWriteError, 0);
        return false;
    }
    position_ += int32_t(count);
    return true;
}

bool TDosStream::RawSeek(int32_t position) {
    if (!handle_.Seek(position)) {
        Error(stError, 0);
        return false;
    }
    position_ = position;
    return true;
}

int32_t TDosStream::RawSize() {
    int64_t size = handle_.Size();
    if (size < 0) {
        Error(stError, 0);
        return -1;
    }
    // Larger files report the largest int32_t, 2147483647.
    return int32_t(std::min<int64_t>(size, std::numeric_limits<int32_t>::max()));
}

int32_t TDosStream::GetPos() { return Status == stOk ? position_ : -1; }

int32_t TDosStream::GetSize() { return Status == stOk ? RawSize() : -1; }

void TDosStream::Seek(int32_t position) {
    if (Status == stOk) RawSeek(position);
}

void TDosStream::Read(void* buffer, std::size_t count) {
    if (Status == stOk)
        RawRead(buffer, count);
    else
        std::memset(buffer, 0, count);
}

void TDosStream::Write(const void* buffer, std::size_t count) {
    if (Status == stOk) RawWrite(buffer, count);
}

// ---- TBufStream --------------------------------------------------------------

TBufStream::TBufStream(const std::string& fileName, uint16_t mode, std::size_t bufferSize)
    : TDosStream(fileName, mode), buffer_(std::max<std::size_t>(bufferSize, 1)) {}

// The buffer has at least one byte: with none, the loops in Read and Write would never advance.
TBufStream::TBufStream(FileHandle handle, std::size_t bufferSize)
    : TDosStream(std::move(handle)), buffer_(std::max<std::size_t>(bufferSize, 1)) {}

// The handle belongs to the base class, so it is still there for this last write. In the error
// state nothing is written.
TBufStream::~TBufStream() { Flush(); }

void TBufStream::Flush() {
    if (Status != stOk) return;
    if (dirty_ && RawSeek(bufferStart_)) RawWrite(buffer_.data(), used_);
    // Moves the start up to the cursor before both counts are cleared, so GetPos gives the same
    // value before and after.
    bufferStart_ += int32_t(cursor_);
    used_ = cursor_ = 0;
    dirty_ = false;
}

int32_t TBufStream::GetPos() { return Status == stOk ? bufferStart_ + int32_t(cursor_) : -1; }

int32_t TBufStream::GetSize() {
    if (Status != stOk) return -1;
    int32_t size = RawSize();
    // Unwritten bytes can reach past the end of the file: 100 bytes on disk, with 30 buffered from
    // position 90, make 120.
    if (dirty_) size = std::max(size, bufferStart_ + int32_t(used_));
    return size;
}

void TBufStream::Seek(int32_t position) {
    if (Status != stOk) return;
    if (position < 0) {
        Error(stError, 0);
        return;
    }
    Flush();
    // The handle stays put until Fill or Flush seeks it. A position past the end is accepted here;
    // a read from there then fails.
    bufferStart_ = position;
}

bool TBufStream::Fill() {
    Flush();
    // Reading ahead leaves the handle beyond the stream's position, so it is placed anew each
    // time.
    if (Status != stOk || !RawSeek(bufferStart_)) return false;
    int32_t size = RawSize();
    // The end of the file sets no error here; Read does that.
    if (size <= bufferStart_) return false;
    // In a file of 1500 bytes with a 1024-byte buffer, the second fill asks for 476, since RawRead
    // treats a short read as an error.
    std::size_t want = std::min<std::size_t>(buffer_.size(), std::size_t(size - bufferStart_));
    if (!RawRead(buffer_.data(), want)) return false;
    used_ = want;
    return true;
}

void TBufStream::Read(void* buffer, std::size_t count) {
    auto* out = static_cast<uint8_t*>(buffer);
    if (Status == stOk && dirty_) Flush();
    std::size_t done = 0;
    while (Status == stOk && done < count) {
        if (cursor_ == used_ && !Fill()) {
            // Has no effect when Fill failed with an error of its own, as the first one is kept.
            Error(stReadError, 0);
            break;
        }
        std::size_t n = std::min(count - done, used_ - cursor_);
        std::memcpy(out + done, buffer_.data() + cursor_, n);
        cursor_ += n;
        done += n;
    }
    // All or nothing: 10 bytes asked for with 4 left gives 10 zeros, not 4 bytes and 6 zeros.
    if (Status != stOk) std::memset(out, 0, count);
}

void TBufStream::Write(const void* buffer, std::size_t count) {
    if (Status != stOk) return;
    // Drops bytes read ahead so that written data starts at buffer_[0]. With the cursor at 10 of
    // 1024, a 4-byte write then puts 4 bytes on disk rather than the whole block.
    if (!dirty_ && used_ > 0) Flush();
    const auto* in = static_cast<const uint8_t*>(buffer);
    std::size_t done = 0;
    while (Status == stOk && done < count) {
        std::size_t n = std::min(count - done, buffer_.size() - cursor_);
        std::memcpy(buffer_.data() + cursor_, in + done, n);
        cursor_ += n;
        done += n;
        used_ = std::max(used_, cursor_);
        dirty_ = true;
        // Emptying a full buffer at once leaves room for the next pass. From an empty 1024-byte
        // buffer, 2500 bytes go out as 1024 and 1024, and 452 stay buffered.
        if (cursor_ == buffer_.size()) Flush();
    }
}

}  // namespace tv
