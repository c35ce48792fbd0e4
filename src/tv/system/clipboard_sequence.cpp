/*
 * Encodes bytes in base64 and wraps text, converted from CP866 to UTF-8, in the escape sequence
 * that sets the terminal's clipboard.
 */
#include "tv/system/clipboard_sequence.h"

#include <cstdint>

#include "text/cp866.h"

namespace tv {

std::string Base64(std::string_view bytes) {
    static constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    // Three bytes make a 24-bit group, sent as four digits of 6 bits. A short last group is
    // padded: "A" gives "QQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        // The cast to uint8_t keeps bytes above 0x7F from being sign-extended over the rest of the
        // group.
        uint32_t group = uint32_t(uint8_t(bytes[i])) << 16;
        if (n > 1) group |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (n > 2) group |= uint8_t(bytes[i + 2]);
        out += Digits[group >> 18 & 63];
        out += Digits[group >> 12 & 63];
        out += n > 1 ? Digits[group >> 6 & 63] : '=';
        out += n > 2 ? Digits[group & 63] : '=';
    }
    return out;
}

std::string ClipboardSequence(std::string_view cp866) {
    return "\x1b]52;c;" + Base64(text::Cp866ToUtf8(cp866)) + "\x07";
}

}  // namespace tv
