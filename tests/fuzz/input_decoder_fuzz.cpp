// Any bytes as terminal input: decoded whole, byte by byte and in pieces cut
// where the input itself says, the events are the same, and a paste's text
// is always what a paste may carry (valid UTF-8, no control character but
// Tab and line feed).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "tv/system/core/input_decoder.h"

namespace {

// The events as text, with every field that a driver sets.
std::string Describe(const std::vector<tv::TEvent>& events) {
    std::string s;
    for (const tv::TEvent& e : events) {
        s += std::to_string(e.what) + ":";
        if (e.what == tv::evKeyDown) {
            s += std::to_string(e.keyDown.keyCode) + "/" + std::to_string(e.keyDown.controlKeyState);
        } else if (e.what == tv::evPaste) {
            s += std::string(e.paste.view());
        } else {
            s += std::to_string(e.mouse.where.X) + "," + std::to_string(e.mouse.where.Y) + "/" +
                 std::to_string(e.mouse.buttons) + "/" + std::to_string(e.mouse.wheel) + "/" +
                 std::to_string(e.mouse.controlKeyState);
        }
        s += '\n';
    }
    return s;
}

void CheckPaste(std::string_view text) {
    if (text.empty()) __builtin_trap();
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b < 0x20 && b != '\t' && b != '\n') || b == 0x7F) __builtin_trap();
        const std::size_t start = i;
        if (text::DecodeUtf8(text, i) == U'\xFFFD' && text.substr(start, i - start) != "\xEF\xBF\xBD") __builtin_trap();
    }
}

template <typename Cut>
std::string Decode(std::string_view input, Cut nextCut) {
    tv::InputDecoder decoder;
    std::vector<tv::TEvent> events;
    for (std::size_t at = 0; at < input.size();) {
        const std::size_t length = nextCut(at);
        decoder.feed(input.substr(at, length), events);
        at += length;
    }
    decoder.timeoutElapsed(events);
    if (decoder.timeoutMs() != -1) __builtin_trap();  // the timeout resolves everything held
    for (const tv::TEvent& e : events)
        if (e.what == tv::evPaste) CheckPaste(e.paste.view());
    return Describe(events);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string whole = Decode(input, [&](std::size_t) { return input.size(); });
    const std::string bytewise = Decode(input, [](std::size_t) { return std::size_t(1); });
    if (whole != bytewise) __builtin_trap();
    // Pieces of 1 to 16 bytes, their lengths taken from the input.
    const std::string pieces = Decode(input, [&](std::size_t at) { return std::size_t(data[at] % 16) + 1; });
    if (whole != pieces) __builtin_trap();
    return 0;
}
