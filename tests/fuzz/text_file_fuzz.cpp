// Any bytes an editor loads: decoding them where they lie never reaches
// outside the storage, the text is always well formed for the buffer, and
// encoding it gives back exactly the bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tv/model/editor_buffer.h"
#include "tv/model/editor_text.h"
#include "tv/model/text_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses how much room lies in front of the bytes.
    const std::size_t room = data[0] % 8;
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<char> storage(room + bytes.size());
    if (!bytes.empty()) std::memcpy(storage.data() + room, bytes.data(), bytes.size());
    const tv::DecodedInPlace decoded = tv::DecodeTextFileInPlace(storage, room, bytes.size());
    const std::string text(storage.data(), decoded.length);
    if (tv::editor_text::Repaired(text) != text) std::abort();
    if (tv::EncodeTextFile(text, decoded.format) != bytes) std::abort();
    tv::EditorBuffer buffer;
    buffer.Adopt(std::move(storage), decoded.length);
    for (std::size_t pos = 0; pos < buffer.Length(); pos = buffer.NextChar(pos))
        if (buffer.Normalize(pos) != pos) std::abort();
    return 0;
}
