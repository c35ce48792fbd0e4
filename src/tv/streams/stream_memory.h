// A stream over bytes in memory: the same rules as the file streams, for
// building and checking stored data without a file.
#pragma once

#include <string>
#include <string_view>

#include "tv/streams/stream.h"

namespace tv {

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::string_view bytes) : bytes_(bytes) {}

    const std::string& Bytes() const { return bytes_; }

    int32_t GetPos() override { return Status == stOk ? position_ : -1; }
    int32_t GetSize() override { return Status == stOk ? int32_t(bytes_.size()) : -1; }
    void Seek(int32_t position) override;
    void Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;

private:
    std::string bytes_;
    int32_t position_ = 0;
};

}  // namespace tv
