/*
 * Applies the stream rules to a growing string, where reads and writes share one position and a
 * failed transfer leaves it unmoved.
 */
#include "tv/streams/stream_memory.h"

#include <cstring>
#include <limits>

namespace tv {

void TMemoryStream::Seek(int32_t position) {
    if (Status != stOk) return;
    if (position < 0)
        Error(stError, 0);
    else
        position_ = position;
}

void TMemoryStream::Read(void* buffer, std::size_t count) {
    if (count == 0) return;  // also for a null buffer, which memcpy must not see
    // The position is compared first, because the unsigned subtraction would wrap if it lay past
    // the end.
    if (Status == stOk && std::size_t(position_) <= bytes_.size() &&
        count <= bytes_.size() - std::size_t(position_)) {
        std::memcpy(buffer, bytes_.data() + position_, count);
        position_ += int32_t(count);
        return;
    }
    Error(stReadError, 0);
    std::memset(buffer, 0, count);
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (Status != stOk) return;
    if (count > std::size_t(std::numeric_limits<int32_t>::max() - position_)) {
        Error(stWriteError, 0);
        return;
    }
    std::size_t end = std::size_t(position_) + count;
    if (end > bytes_.size()) bytes_.resize(end, '\0');
    std::memcpy(bytes_.data() + position_, buffer, count);
    position_ = int32_t(end);
}

}  // namespace tv
