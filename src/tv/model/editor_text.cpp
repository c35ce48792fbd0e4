/*
 * Builds, walks and checks the editor's text form, in which a zero byte starts a multi-byte
 * character. FromUtf8 and Repaired produce such text, the first from UTF-8 and the second from
 * bytes whose marks may be bad. Stepping trusts the byte after a mark for the length and does not
 * validate the rest, so text should pass through one of those two first. CutToCharacters and Shown
 * move by NextCharacter, and PrevCharacter uses it to confirm its guesses, so all agree on where
 * characters end.
 */
#include "tv/model/editor_text.h"

#include <algorithm>

#include "text/cp866.h"

namespace tv::editor_text {

namespace {

constexpr std::string_view EncodedNul = "\xC0\x80";

// Accepts a mark only when the decoder consumes exactly the bytes that the lead byte promises.
// U+FFFD passes only if spelled EF BF BD, since otherwise it is the decoder's sign of bad input.
bool IsWellFormedAt(std::string_view text, std::size_t at) {
    if (at + 1 >= text.size()) return false;
    const std::size_t length = PlaceholderLength(static_cast<unsigned char>(text[at + 1]));
    if (at + length > text.size()) return false;
    // C0 80 is an overlong form that strict UTF-8 does not allow, so it is accepted before the
    // decoder sees it.
    if (text.substr(at + 1, 2) == EncodedNul) return true;
    std::size_t i = at + 1;
    const char32_t c = text::DecodeUtf8(text, i);
    return i == at + length && (c != 0xFFFD || text.substr(at + 1, 3) == "\xEF\xBF\xBD") && c >= 0x80;
}

void AppendPlaceholder(std::string& out, std::string_view bytes) {
    out += Mark;
    out += bytes;
}

}  // namespace

char32_t PlaceholderCharacter(std::string_view placeholder) {
    if (placeholder.substr(1, 2) == EncodedNul) return 0;
    std::size_t i = 1;
    return text::DecodeUtf8(placeholder, i);
}

// 0xD7 and 0xF7 are the multiplication and division signs, which sit among the accented Latin
// letters but are not letters.
bool IsLetterOutsideCp866(char32_t c) {
    return (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x58F) ||
           (c >= 0x1E00 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF);
}

// A mark that is the last byte counts as a one-byte character, and a placeholder cut short ends at
// the text's end, so the result never passes text.size().
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    if (at >= text.size()) return text.size();
    if (text[at] != Mark || at + 1 >= text.size()) return at + 1;
    return std::min(text.size(), at + PlaceholderLength(static_cast<unsigned char>(text[at + 1])));
}

std::size_t PrevCharacter(std::string_view text, std::size_t at) {
    if (at == 0) return 0;
    // Tries each possible placeholder length, 3 to 5 bytes back. For 'A' 00 D0 99 and at = 4, k =
    // 3 finds the mark at 1, whose character ends at 4, so 1 is returned.
    for (std::size_t k = 3; k <= LongestPlaceholder && k <= at; ++k)
        if (text[at - k] == Mark && NextCharacter(text, at - k) == at) return at - k;
    return at - 1;
}

std::string_view CutToCharacters(std::string_view text, std::size_t limit) {
    std::size_t end = 0;
    for (std::size_t next; end < text.size() && (next = NextCharacter(text, end)) <= limit;) end = next;
    return text.substr(0, end);
}

std::string Shown(std::string_view text) {
    if (text.find(Mark) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); i = NextCharacter(text, i))
        out += text[i] == Mark ? char(ShownPlaceholder) : text[i];
    return out;
}

std::string Repaired(std::string_view text) {
    if (text.find(Mark) == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != Mark) {
            out += text[i++];
        } else if (IsWellFormedAt(text, i)) {
            const std::size_t length = PlaceholderLength(static_cast<unsigned char>(text[i + 1]));
            out += text.substr(i, length);
            i += length;
        } else {
            // Only the mark is consumed, and the bytes after it are scanned again as ordinary
            // text: 00 41 becomes 00 C0 80 41.
            AppendPlaceholder(out, EncodedNul);
            ++i;
        }
    }
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t start = i;
        const char32_t c = text::DecodeUtf8(utf8, i);
        const std::string_view bytes = utf8.substr(start, i - start);
        const int cp866 = text::UnicodeToCp866(c);
        const bool malformed = c == 0xFFFD && bytes != "\xEF\xBF\xBD";
        // The order matters: zero must become a placeholder before the CP866 test could emit a
        // bare mark. A non-ASCII character whose CP866 code is below 0x80 is also kept as a
        // placeholder, or it would turn into a control byte.
        if (c == 0)
            AppendPlaceholder(out, EncodedNul);
        else if (malformed)
            AppendPlaceholder(out, "\xEF\xBF\xBD");
        else if (cp866 >= 0 && (c < 0x80 || cp866 >= 0x80))
            out += char(cp866);  // ASCII, or a letter or sign of the upper half
        else
            AppendPlaceholder(out, bytes);
    }
    return out;
}

}  // namespace tv::editor_text
