#include "tv/system/core/file_names.h"

#include "text/cp866.h"

namespace tv {

namespace {

constexpr char HexDigits[] = "0123456789ABCDEF";

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void AppendEscaped(std::string& out, std::string_view bytes) {
    for (char b : bytes) {
        const auto v = static_cast<unsigned char>(b);
        out += char(FileNameEscape);
        out += HexDigits[v >> 4];
        out += HexDigits[v & 15];
    }
}

}  // namespace

std::string FileNameToCp866(std::string_view diskName) {
    std::string out;
    out.reserve(diskName.size());
    std::size_t i = 0;
    while (i < diskName.size()) {
        const auto b = static_cast<unsigned char>(diskName[i]);
        if (b < 0x80 && b != 0) {  // 0 begins a typed placeholder
            out += char(b);
            ++i;
            continue;
        }
        // A malformed sequence (U+FFFD itself included) is escaped byte by byte.
        std::size_t next = i;
        const char32_t cp = text::DecodeUtf8(diskName, next);
        if (cp == 0xFFFD) {
            AppendEscaped(out, diskName.substr(i, 1));
            ++i;
            continue;
        }
        const std::size_t n = next - i;
        const int c = text::UnicodeToCp866(cp);
        // Only bytes 0x80 and up map back to the same character; the escape
        // character itself must stay unambiguous. Any other character is
        // kept whole, as the editors keep it.
        if (c >= 0x80 && c != FileNameEscape) {
            out += char(c);
        } else if (cp >= 0x80) {
            out += '\0';
            out += diskName.substr(i, n);
        } else {
            AppendEscaped(out, diskName.substr(i, n));  // 0x00
        }
        i += n;
    }
    return out;
}

std::string Cp866ToFileName(std::string_view cp866Name) {
    std::string out;
    out.reserve(cp866Name.size() * 2);
    for (std::size_t i = 0; i < cp866Name.size(); ++i) {
        const auto c = static_cast<unsigned char>(cp866Name[i]);
        if (c == FileNameEscape && i + 2 < cp866Name.size() && HexValue(cp866Name[i + 1]) >= 0 &&
            HexValue(cp866Name[i + 2]) >= 0) {
            out += char(HexValue(cp866Name[i + 1]) * 16 + HexValue(cp866Name[i + 2]));
            i += 2;
        } else if (c == 0) {
            // A character that CP866 lacks, typed into a name: its own bytes.
            std::size_t next = i + 1;
            const char32_t cp = next < cp866Name.size() ? text::DecodeUtf8(cp866Name, next) : 0;
            if (cp >= 0x80 && cp != 0xFFFD) {
                out += cp866Name.substr(i + 1, next - i - 1);
                i = next - 1;
            }
        } else if (c < 0x80) {
            out += char(c);
        } else {
            text::AppendUtf8(out, text::Cp866Glyphs[c]);
        }
    }
    return out;
}

std::string FileNameShown(std::string_view cp866Name) {
    const std::string disk = Cp866ToFileName(cp866Name);
    std::string out;
    out.reserve(disk.size());
    for (std::size_t i = 0; i < disk.size();) {
        const char32_t cp = text::DecodeUtf8(disk, i);
        const int c = text::UnicodeToCp866(cp);
        out += c > 0 && (cp < 0x80 || c >= 0x80) ? char(c) : char(FileNameEscape);
    }
    return out;
}

}  // namespace tv
