#include "codeset_output.h"

#include "text/cp866.h"

namespace vwr {
namespace {

constexpr char32_t Blocks[] = {U'▀', U'▄', U'█', U'▌', U'▐', U'░', U'▒', U'▓'};

// The bytes for a code point: through code page 866, whose glyphs the
// charset knows the codeset's bytes for.
std::string Encoded(char32_t cp, const tv::TerminalCharset& charset) {
    const int c = text::UnicodeToCp866(cp);
    if (c < 0) return std::string(1, tv::AsciiStandIn(cp));
    return charset.glyphs[std::size_t(c)];
}

bool HasOwnByte(char32_t cp, const tv::TerminalCharset& charset) {
    const std::string bytes = Encoded(cp, charset);
    // A first byte below 0x80 means an ASCII character took the glyph's place.
    return !bytes.empty() && static_cast<unsigned char>(bytes[0]) >= 0x80;
}

}  // namespace

std::string InCodeset(std::string_view utf8, const tv::TerminalCharset& charset) {
    if (charset.utf8) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            out += utf8[i++];
            continue;
        }
        // Decoding moves i past the whole sequence; nothing else advances it here.
        out += Encoded(text::DecodeUtf8(utf8, i), charset);
    }
    return out;
}

std::u32string CodesetBlocks(const tv::TerminalCharset& charset) {
    std::u32string found;
    if (charset.utf8) return found;
    for (const char32_t b : Blocks)
        if (HasOwnByte(b, charset)) found += b;
    return found;
}

}  // namespace vwr
