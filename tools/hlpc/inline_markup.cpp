/*
 * Converts UTF-8 source text to CP866 one character at a time, reporting each character that has
 * no usable code. ConvertInline adds a small state machine on top: plain text, the shown part of a
 * cross-reference, and its target name. Shown text goes into the output like other text, while the
 * reference is kept beside it as an offset and length. Errors don't stop the scan, so one pass
 * reports as many as it can.
 */
#include "hlpc/inline_markup.h"

#include <cstdio>

#include "text/cp866.h"

namespace hlpc {
namespace {

constexpr char NoBreakSpace = char(0xFF);

std::string CodePointName(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(cp));
    return buf;
}

// What to write instead of the typographic characters people reach for.
const char* Suggestion(char32_t cp) {
    switch (cp) {
        case 0x2013: case 0x2014: return "; write \" - \" for a dash";
        case 0x00AB: case 0x00BB: case 0x201C: case 0x201D: case 0x201E: return "; write \"...\" quotes";
        case 0x2026: return "; write three dots";
        case 0x00D7: return "; write \"x\"";
        case 0x2190: case 0x2192: return "; write \"<-\" or \"->\"";
        default: return "";
    }
}

// Decodes one character at utf8[i] into its CP866 byte, or reports why not.
bool NextChar(std::string_view utf8, std::size_t& i, const SourcePlace& place, Diagnostics& diag,
              char& out) {
    // DecodeUtf8 moves i past the character, also when the character is then refused, so callers
    // can simply go on with the next one.
    std::size_t start = i;
    char32_t cp = text::DecodeUtf8(utf8, i);
    if (cp == 0xFFFD) {
        diag.Error(place, "malformed UTF-8 (or U+FFFD) in the source");
        return false;
    }
    int c = text::UnicodeToCp866(cp);
    // Bytes below 0x20 and 0x7F are line controls or PC glyphs that the
    // reader would take as controls: not text.
    if (c < 0x20 || c == 0x7F) {
        std::string shown;
        // Control characters are named by code only, since printing them raw would upset the
        // message line.
        if (cp >= 0x20) shown.append("\"").append(utf8.substr(start, i - start)).append("\" ");
        diag.Error(place, "character " + shown + "(" + CodePointName(cp) +
                              ") is not available in code page 866" + Suggestion(cp));
        return false;
    }
    out = char(c);
    return true;
}

bool IsEscapable(char c) { return c == '{' || c == '}' || c == '|' || c == '\\'; }

}  // namespace

bool IsTopicName(std::string_view name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    return true;
}

// Refused characters are left out and the rest are still appended, so out is filled even when the
// result is false.
bool ConvertPlain(std::string_view utf8, const SourcePlace& place, Diagnostics& diag, std::string& out) {
    bool ok = true;
    for (std::size_t i = 0; i < utf8.size();) {
        char c = 0;
        if (NextChar(utf8, i, place, diag, c))
            out += c;
        else
            ok = false;
    }
    return ok;
}

bool ConvertInline(std::string_view utf8, const std::function<SourcePlace(std::size_t)>& placeOf,
                   Diagnostics& diag, InlineText& out) {
    enum class State { Text, Shown, Target } state = State::Text;
    bool ok = true;
    SourceRef ref;
    std::size_t refStart = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Taken before i moves, so that a message points at the start of the character or escape.
        const SourcePlace place = placeOf(i);
        char c = utf8[i];
        bool escaped = false;
        // A backslash before another character is ordinary text: "C:\DOS" keeps its backslash,
        // while "\{" gives a plain brace.
        if (c == '\\' && i + 1 < utf8.size() && IsEscapable(utf8[i + 1])) {
            c = utf8[i + 1];
            i += 2;
            escaped = true;
        }
        if (state == State::Target) {
            if (!escaped && c == '}') {
                ++i;
                if (!IsTopicName(ref.TargetName)) {
                    diag.Error(ref.Place, "malformed cross-reference target \"" + ref.TargetName +
                                              "\" (lowercase letters, digits and '-')");
                    ok = false;
                } else {
                    out.Refs.push_back(ref);
                }
                state = State::Text;
            } else {
                // For an escaped character i has already moved past both bytes. Its character
                // joins the name, which then fails IsTopicName, as none of the escapable
                // characters is allowed there.
                if (!escaped) ++i;
                ref.TargetName += c;
            }
            continue;
        }
        if (!escaped && c == '{') {
            if (state == State::Shown) {
                // The scan starts a fresh reference at the inner brace; the shown text collected
                // so far stays in the output.
                diag.Error(place, "'{' inside a cross-reference; write \\{ for a literal brace");
                ok = false;
            }
            ++i;
            state = State::Shown;
            ref = SourceRef{};
            ref.Offset = int(out.Text.size());
            ref.Place = place;
            // When '{' is the last byte this equals the length of the text, so placeOf must accept
            // the end offset too.
            refStart = i;
            continue;
        }
        if (!escaped && c == '}') {
            diag.Error(place, state == State::Shown ? "cross-reference without '|topic-name'"
                                                    : "'}' without '{'; write \\} for a literal brace");
            ok = false;
            ++i;
            state = State::Text;
            continue;
        }
        if (!escaped && c == '|' && state == State::Shown) {
            ++i;
            // Offset and length count converted bytes. In "See {File menu|file-menu}" the offset
            // is 4 and the length 9, though the source has the brace in between.
            ref.Length = int(out.Text.size()) - ref.Offset;
            if (ref.Length == 0) {
                diag.Error(ref.Place, "cross-reference with an empty shown text");
                ok = false;
            } else if (ref.Length > MaxShownText) {
                diag.Error(ref.Place, "shown text of a cross-reference is longer than 255 characters");
                ok = false;
            }
            state = State::Target;
            continue;
        }
        char converted = c;
        // Escaped characters skip the conversion: they are ASCII, the same in both encodings, and
        // i is already past them.
        if (!escaped && !NextChar(utf8, i, place, diag, converted)) {
            ok = false;
            continue;
        }
        // Words of a shown text stay together on one screen line.
        if (state == State::Shown && converted == ' ') converted = NoBreakSpace;
        out.Text += converted;
    }
    if (state != State::Text) {
        diag.Error(placeOf(refStart), "cross-reference not closed with '}'");
        ok = false;
    }
    return ok;
}

}  // namespace hlpc
