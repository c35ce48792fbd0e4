/*
 * Translates between the screen's CP866 characters, UTF-8 and the terminal's codeset.
 * CharsetForCodeset runs iconv over every character once and stores the results, so that later
 * translation is a look-up; InputToUtf8 reads typed bytes from that table. Utf8ToCodeset converts
 * running text directly instead. On output, a character that iconv rejects goes through
 * AsciiStandIn. LocaleCodeset supplies the codeset name and sets the process's LC_CTYPE locale on
 * the way.
 */
#include "tv/system/os/terminal_charset.h"

#include <cerrno>
#include <clocale>

#include <iconv.h>
#include <langinfo.h>

#include "text/cp866.h"

namespace tv {

namespace {

// One character at a time through iconv; empty when the target lacks it.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // iconv_open reports failure as -1 cast to iconv_t, not as null.
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    std::string convert(std::string in) {
        // Back to the initial shift state, so that an earlier conversion, perhaps a failed one,
        // cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) return {};
        // Flush any shift state.
        if (iconv(cd_, nullptr, nullptr, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return {};
        return std::string(buffer, std::size_t(outPtr - buffer));
    }

private:
    iconv_t cd_;
};

bool IsPlainAscii(std::string_view codeset) {
    return codeset == "ANSI_X3.4-1968" || codeset == "ASCII" || codeset == "US-ASCII" || codeset.empty();
}

bool IsUtf8(std::string_view codeset) { return codeset == "UTF-8" || codeset == "utf8" || IsPlainAscii(codeset); }

}  // namespace

char AsciiStandIn(char32_t g) {
    if (g < 0x80) return g >= 0x20 && g != 0x7F ? char(g) : '?';
    if (g == 0x2500 || g == 0x2550 || (g >= 0x2504 && g <= 0x2509)) return g == 0x2550 ? '=' : '-';
    if (g == 0x2502 || g == 0x2551) return '|';
    // 0x2550 and 0x2551 lie in this range too; they must be tested above or they would become '+'.
    if (g >= 0x250C && g <= 0x256C) return '+';  // corners, tees and crosses
    if (g >= 0x2591 && g <= 0x2593) return '#';  // shades
    if (g == 0x2588 || g == 0x25A0 || g == 0x25AC) return '#';
    if (g == 0x2584) return '_';
    if (g == 0x2580) return '"';
    if (g == 0x258C || g == 0x2590) return '|';
    switch (g) {
    case 0x25B2: case 0x2191: return '^';
    case 0x25BC: case 0x2193: return 'v';
    case 0x25BA: case 0x2192: return '>';
    case 0x25C4: case 0x2190: return '<';
    case 0x2195: case 0x21A8: return '|';
    case 0x2194: return '-';
    case 0x2022: case 0x2219: case 0x00B7: case 0x25CB: case 0x25D8: case 0x25D9: return '*';
    case 0x00B0: return 'o';
    case 0x00AB: case 0x00BB: return '"';
    case 0x00A0: return ' ';
    case 0x2026: return '.';
    case 0x221A: return 'V';
    case 0x2116: return 'N';
    case 0x0401: return 'E';
    case 0x0451: return 'e';
    default: return '?';
    }
}

TerminalCharset CharsetForCodeset(std::string_view codeset) {
    TerminalCharset charset;
    // For UTF-8 this is the finished table; for other codesets each entry is the input of its own
    // conversion below.
    for (int c = 0; c < 256; ++c) text::AppendUtf8(charset.glyphs[std::size_t(c)], text::Cp866Glyphs[std::size_t(c)]);
    if (IsUtf8(codeset)) return charset;

    const std::string name(codeset);
    Converter out(name.c_str(), "UTF-8"), in("UTF-8", name.c_str());
    if (!out.ok() || !in.ok()) return charset;  // a codeset iconv does not know: UTF-8 it is
    // Cleared only once both converters exist, so the early return above hands back a consistent
    // UTF-8 charset.
    charset.utf8 = false;
    for (int c = 0; c < 256; ++c) {
        std::string& bytes = charset.glyphs[std::size_t(c)];
        const char32_t glyph = text::Cp866Glyphs[std::size_t(c)];
        // A glyph below 0x20 is not converted and ends up as '?' from AsciiStandIn.
        std::string converted = glyph >= 0x20 ? out.convert(bytes) : std::string();
        // A control byte of the target would be obeyed, not shown.
        const bool control = converted.size() == 1 && static_cast<unsigned char>(converted[0]) < 0x20;
        bytes = converted.empty() || control ? std::string(1, AsciiStandIn(glyph)) : converted;
    }
    // In ISO-8859-5, byte 0xD0 is entry 80 and becomes the two bytes D0 B0. A byte that iconv
    // cannot convert on its own leaves its entry empty, and InputToUtf8 then drops it.
    for (int b = 0; b < 128; ++b) charset.highInput[std::size_t(b)] = in.convert(std::string(1, char(0x80 + b)));
    return charset;
}

std::string LocaleCodeset() {
    // A program starts in the "C" locale, and without this call nl_langinfo would describe that
    // one.
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    return codeset ? codeset : "";
}

std::string Utf8ToCodeset(std::string_view codeset, std::string_view utf8) {
    if (IsUtf8(codeset)) return std::string(utf8);
    const std::string name(codeset);
    Converter out(name.c_str(), "UTF-8");
    if (!out.ok()) return std::string(utf8);
    std::string result;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            result += utf8[i++];
            continue;
        }
        const std::size_t from = i;
        const char32_t cp = text::DecodeUtf8(utf8, i);
        const std::string converted = out.convert(std::string(utf8.substr(from, i - from)));
        result += converted.empty() ? std::string(1, AsciiStandIn(cp)) : converted;
    }
    return result;
}

std::string InputToUtf8(const TerminalCharset& charset, std::string_view bytes) {
    if (charset.utf8) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) {
        // char may be signed: without the cast 0xD0 would be negative, pass the test below and be
        // copied unconverted.
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else out += charset.highInput[b - 0x80];
    }
    return out;
}

}  // namespace tv
