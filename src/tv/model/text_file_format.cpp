#include "tv/model/text_file_format.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "text/cp866.h"
#include "tv/model/codeset_guess.h"
#include "tv/model/codeset_table.h"
#include "tv/model/editor_text.h"

namespace tv {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view EncodedNul = "\xC0\x80";
constexpr char32_t LookupLimit = 0x2600;  // every glyph of 0x80-0xFF lies below

// Code point -> CP866 byte of the upper half, or 0 where there is none.
// Only the upper half: a glyph of a control byte (☺ for 0x01) read as that
// byte would not be written back as the bytes it came from.
const std::array<uint8_t, LookupLimit>& UpperHalfBytes() {
    static const auto table = [] {
        std::array<uint8_t, LookupLimit> t{};
        for (int b = 0x80; b < 0x100; ++b) t[text::Cp866Glyphs[std::size_t(b)]] = uint8_t(b);
        return t;
    }();
    return table;
}

// One character of a file: how many bytes it takes there and in the text,
// and its CP866 byte, or (when 0) the bytes of its placeholder after the mark.
struct Step {
    std::size_t in = 0, out = 0;
    uint8_t byte = 0;
    bool valid = true;
    std::string_view payload = {};
};

// The common characters (ASCII, and the two-byte ones: Cyrillic, « ») are
// decoded here at once; the rest through the full decoder.
inline Step Utf8Step(const char* p, std::size_t left, const uint8_t* upperHalf) {
    const auto b = static_cast<unsigned char>(*p);
    if (b - 1u < 0x7Fu) return {1, 1, b, true};
    if (b == 0) return {1, 1 + EncodedNul.size(), 0, true, EncodedNul};
    if (b >= 0xC2 && b < 0xE0 && left >= 2 && (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80) {
        const char32_t c = char32_t(b & 0x1F) << 6 | char32_t(static_cast<unsigned char>(p[1]) & 0x3F);
        const uint8_t cp866 = upperHalf[c];  // c < 0x800 < LookupLimit
        return cp866 != 0 ? Step{2, 1, cp866, true} : Step{2, 3, 0, true, {p, 2}};
    }
    std::size_t i = 0;
    const std::string_view s(p, std::min<std::size_t>(left, 4));
    const char32_t c = text::DecodeUtf8(s, i);
    if (c == 0xFFFD && s.substr(0, 3) != "\xEF\xBF\xBD") return {1, 0, 0, false};
    const uint8_t cp866 = c < LookupLimit ? upperHalf[c] : 0;
    return cp866 != 0 ? Step{i, 1, cp866, true} : Step{i, 1 + i, 0, true, {p, i}};
}

Step EightBitStep(const char* p, const CodesetTable& page) {
    const auto b = static_cast<unsigned char>(*p);
    const uint8_t cp866 = page.toCp866[b];
    if (cp866 != 0) return {1, 1, cp866, true};
    const std::string& payload = page.payloads[b];
    return {1, 1 + payload.size(), 0, true, payload};
}

// The first pass: whether the bytes are UTF-8, how long their text is, and
// how far the text ever runs ahead of the bytes it comes from (the room it
// needs in front).
struct Survey {
    bool valid = true;
    std::size_t length = 0;
    std::size_t lead = 0;
};

template <typename StepOf>
Survey SurveyOf(const char* p, std::size_t length, StepOf step) {
    Survey survey;
    std::size_t in = 0, out = 0;
    while (in < length) {
        const Step s = step(p + in, length - in);
        if (!s.valid) return {false, 0};
        in += s.in;
        out += s.out;
        if (out > in) survey.lead = std::max(survey.lead, out - in);
    }
    survey.length = out;
    return survey;
}

// Writes the text forwards from storage[0]; the bytes still to read always
// lie ahead of what is written.
template <typename StepOf>
std::size_t DecodeForwards(char* base, std::size_t from, std::size_t length, StepOf step) {
    std::size_t in = 0, out = 0;
    while (in < length) {
        const char* p = base + from + in;
        const Step s = step(p, length - in);
        if (s.byte != 0) {
            base[out++] = char(s.byte);
        } else {
            // The mark and the character's bytes; they may overlap their
            // source, which the text never passes.
            char bytes[editor_text::LongestPlaceholder - 1];
            std::memcpy(bytes, s.payload.data(), s.payload.size());
            base[out] = editor_text::Mark;
            std::memcpy(base + out + 1, bytes, s.payload.size());
            out += 1 + s.payload.size();
        }
        in += s.in;
    }
    return out;
}

// The 8-bit codeset of a file that is not UTF-8: CP866 for a binary one.
TextEncoding EightBitEncoding(std::string_view bytes, const ReadingChoice& choice) {
    if (choice.named && *choice.named != TextEncoding::Utf8) return *choice.named;
    if (std::memchr(bytes.data(), 0, bytes.size()) != nullptr) return TextEncoding::Cp866;
    return GuessCodeset(bytes, choice.preferred);
}

}  // namespace

DecodedInPlace DecodeTextFileInPlace(std::vector<char>& storage, std::size_t from, std::size_t length,
                                     const ReadingChoice& choice, std::size_t limit) {
    const std::string_view bytes(storage.data() + from, length);
    const bool bom = bytes.starts_with(ByteOrderMark);
    const std::size_t skip = bom ? ByteOrderMark.size() : 0;
    const uint8_t* upperHalf = UpperHalfBytes().data();
    auto utf8 = [upperHalf](const char* p, std::size_t left) { return Utf8Step(p, left, upperHalf); };
    const bool eightBitNamed = choice.named && *choice.named != TextEncoding::Utf8;
    Survey survey = eightBitNamed ? Survey{false, 0} : SurveyOf(bytes.data() + skip, length - skip, utf8);
    const bool isUtf8 = survey.valid;
    const TextEncoding encoding = isUtf8 ? TextEncoding::Utf8 : EightBitEncoding(bytes, choice);
    const CodesetTable& page = CodesetTableFor(encoding);
    auto eightBit = [&page](const char* p, std::size_t) { return EightBitStep(p, page); };
    if (!isUtf8) survey = SurveyOf(bytes.data(), length, eightBit);
    DecodedInPlace result;
    result.format = TextFileFormat{encoding, isUtf8 && bom};
    if (survey.length > limit) {
        result.fits = false;
        return result;
    }
    const std::size_t start = isUtf8 ? skip : 0;
    const std::size_t need = survey.lead > start ? survey.lead - start : 0;
    if (need > from) {
        // Rare: a text mostly of placeholders runs ahead of its bytes.
        std::vector<char> grown(storage.size() + need - from);
        std::memcpy(grown.data() + need, storage.data() + from, length);
        storage.swap(grown);
        from = need;
    }
    result.length = isUtf8 ? DecodeForwards(storage.data(), from + start, length - start, utf8)
                           : DecodeForwards(storage.data(), from, length, eightBit);
    return result;
}

DecodedTextFile DecodeTextFile(std::string_view bytes, const ReadingChoice& choice) {
    std::vector<char> storage(bytes.size() + 16);
    if (!bytes.empty()) std::memcpy(storage.data() + 16, bytes.data(), bytes.size());
    const DecodedInPlace decoded = DecodeTextFileInPlace(storage, 16, bytes.size(), choice);
    return {std::string(storage.data(), decoded.length), decoded.format};
}

namespace {

// A character of the text as the page's byte, or -1 where it has none.
int PageByte(std::string_view text, std::size_t at, std::size_t length, const CodesetTable& page) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c != 0 || length == 1) return page.fromCp866[c];
    const std::string_view placeholder = text.substr(at, length);
    if (placeholder.substr(1) == EncodedNul) return 0;
    const auto byte = page.ByteFor(editor_text::PlaceholderCharacter(placeholder));
    return byte ? int(*byte) : -1;
}

std::size_t CharacterLength(std::string_view text, std::size_t at) {
    return editor_text::NextCharacter(text, at) - at;
}

void AppendUtf8Encoded(std::string& out, std::string_view text) {
    static const auto upperHalf = [] {
        std::array<std::string, 128> t;
        for (int b = 0x80; b < 0x100; ++b) text::AppendUtf8(t[std::size_t(b - 0x80)], text::Cp866Glyphs[std::size_t(b)]);
        return t;
    }();
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0 && i + 1 < text.size()) {
            const std::size_t length = CharacterLength(text, i);
            const std::string_view payload = text.substr(i + 1, length - 1);
            if (payload == EncodedNul)
                out += '\0';
            else
                out += payload;
            i += length;
        } else {
            if (c < 0x80)
                out += char(c);
            else
                out += upperHalf[c - 0x80];
            ++i;
        }
    }
}

}  // namespace

void AppendEncoded(std::string& out, std::string_view text, TextFileFormat format, bool first) {
    if (format.encoding == TextEncoding::Utf8) {
        if (first && format.byteOrderMark) out += ByteOrderMark;
        AppendUtf8Encoded(out, text);
        return;
    }
    const CodesetTable& page = CodesetTableFor(format.encoding);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text, i);
        const int byte = PageByte(text, i, length, page);
        out += byte < 0 ? '?' : char(byte);
        i += length;
    }
}

std::optional<std::size_t> FirstUnwritable(std::string_view text, TextFileFormat format) {
    if (format.encoding == TextEncoding::Utf8) return std::nullopt;
    const CodesetTable& page = CodesetTableFor(format.encoding);
    // CP866 holds every byte of the text; only its placeholders need a look.
    const bool cp866 = format.encoding == TextEncoding::Cp866;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = CharacterLength(text, i);
        if ((!cp866 || text[i] == editor_text::Mark) && PageByte(text, i, length, page) < 0) return i;
        i += length;
    }
    return std::nullopt;
}

std::string EncodeTextFile(std::string_view text, TextFileFormat format) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    AppendEncoded(out, text, format, true);
    return out;
}

}  // namespace tv
