#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "text/cp866.h"
#include "tv/model/text_file_format.h"

namespace tv {
namespace {

using namespace text::literals;
using namespace std::string_literals;

struct FileCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string text;  // CP866 as the editor holds it
};

class TextFileRoundTrip : public ::testing::TestWithParam<FileCase> {};

TEST_P(TextFileRoundTrip, DecodesAndGivesBackTheSameBytes) {
    const FileCase& c = GetParam();
    const DecodedTextFile d = DecodeTextFile(c.bytes);
    EXPECT_EQ(d.format.encoding, c.encoding);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(EncodeTextFile(d.text, d.format), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, TextFileRoundTrip,
    ::testing::Values(
        FileCase{"Empty", "", TextEncoding::Utf8, ""},
        FileCase{"AsciiLf", "one\ntwo\n", TextEncoding::Utf8, "one\ntwo\n"},
        FileCase{"AsciiCrLf", "one\r\ntwo\r\n", TextEncoding::Utf8, "one\r\ntwo\r\n"},
        FileCase{"Utf8Cyrillic", "Привет, ёж\t№1\n", TextEncoding::Utf8, std::string("Привет, ёж\t№1\n"_cp)},
        FileCase{"Utf8BoxDrawing", "╔═╗ ░▒▓\n", TextEncoding::Utf8, std::string("╔═╗ ░▒▓\n"_cp)},
        FileCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBFЯ\r\n", TextEncoding::Utf8, std::string("Я\r\n"_cp)},
        // Raw control bytes stay control bytes; their PC glyphs are not
        // taken for UTF-8 text, so nothing becomes ambiguous.
        FileCase{"ControlBytesInUtf8", "a\x01\x7F" "б", TextEncoding::Utf8, "a\x01\x7F" + std::string("б"_cp)},
        FileCase{"Cp866Cyrillic", std::string("Привет, мир\r\n"_cp), TextEncoding::Cp866,
                 std::string("Привет, мир\r\n"_cp)},
        // Characters CP866 lacks stay UTF-8 text, each a placeholder holding its bytes.
        FileCase{"Utf8OutsideCp866", "caf\xC3\xA9 ☺ Я", TextEncoding::Utf8,
                 "caf\0\xC3\xA9 \0\xE2\x98\xBA "s + std::string("Я"_cp)},
        FileCase{"Utf8QuotesDashesEmoji", "«Ёж» — 😀…", TextEncoding::Utf8,
                 "\0«"s + std::string("Ёж"_cp) + "\0» \0— \0😀\0…"s},
        FileCase{"Utf8WithNulAndReplacementCharacter", "a\0b\xEF\xBF\xBD"s, TextEncoding::Utf8,
                 "a\0\xC0\x80" "b\0\xEF\xBF\xBD"s},
        // More placeholders than the decoding has room for in front.
        FileCase{"Utf8MostlyPlaceholders", [] { std::string s; for (int i = 0; i < 40; ++i) s += "漢"; return s; }(),
                 TextEncoding::Utf8, [] { std::string s; for (int i = 0; i < 40; ++i) s += "\0漢"s; return s; }()},
        FileCase{"BrokenUtf8", "ok \xD0 x", TextEncoding::Cp866, "ok \xD0 x"},
        FileCase{"AllByteValues",
                 [] {
                     std::string s;
                     for (int i = 0; i < 256; ++i) s += char(i);
                     return s;
                 }(),
                 TextEncoding::Cp866,
                 [] {
                     std::string s = "\0\xC0\x80"s;  // the 0x00 byte as a placeholder
                     for (int i = 1; i < 256; ++i) s += char(i);
                     return s;
                 }()}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(TextFileFormat, EditedCyrillicIsWrittenInTheFilesOwnEncoding) {
    const std::string typed(" ёлка"_cp);
    DecodedTextFile utf8 = DecodeTextFile("tree:");
    EXPECT_EQ(EncodeTextFile(utf8.text + typed, utf8.format), "tree: ёлка");
    DecodedTextFile cp866 = DecodeTextFile(std::string("дерево:"_cp));
    EXPECT_EQ(EncodeTextFile(cp866.text + typed, cp866.format), std::string("дерево: ёлка"_cp));
}

// A text goes out piece by piece; the pieces together are the whole file.
TEST(TextFileFormat, PiecesEncodeToTheWholeFile) {
    const std::string bytes = "\xEF\xBB\xBF«Ёж» — 😀…\n";
    const DecodedTextFile d = DecodeTextFile(bytes);
    std::string out;
    const std::size_t cut = d.text.find('\0', 4);  // before the second placeholder
    AppendEncoded(out, std::string_view(d.text).substr(0, cut), d.format, true);
    AppendEncoded(out, std::string_view(d.text).substr(cut), d.format, false);
    EXPECT_EQ(out, bytes);
}

// The limit is on what the text takes: a NUL takes three bytes, a character
// that CP866 lacks a byte more than its own; a refused text leaves the
// storage as it was.
TEST(TextFileFormat, ATextLongerThanTheLimitIsNotDecoded) {
    struct Case {
        std::string bytes;
        std::size_t limit;
        bool fits;
    };
    const std::string nuls(100, '\0'), euros = [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += "€";
        return s;
    }();
    const Case cases[] = {
        {nuls, 299, false},
        {nuls, 300, true},
        {std::string(100, 'a'), 99, false},
        {std::string(100, 'a'), 100, true},
        {euros, 39, false},
        {euros, 40, true},
        {"\x8F\xE0\xA8\xA2\xA5\xE2", 6, true},  // CP866: a byte each
    };
    for (const Case& c : cases) {
        const std::string padded = std::string(16, '-') + c.bytes;  // the text lies 16 bytes in
        std::vector<char> storage(padded.begin(), padded.end());
        const std::vector<char> before = storage;
        const DecodedInPlace decoded = DecodeTextFileInPlace(storage, 16, c.bytes.size(), {}, c.limit);
        EXPECT_EQ(decoded.fits, c.fits) << c.bytes.size() << " bytes, limit " << c.limit;
        if (c.fits)
            EXPECT_EQ(decoded.length, c.limit);  // each fitting case is exactly at its limit
        else
            EXPECT_EQ(storage, before);
    }
}

// Every byte of every 8-bit page has a character that goes back to it, in
// the page the user named; a 0x00 byte makes any file binary CP866.
TEST(TextFileFormat, EveryByteOfEveryPageComesBack) {
    std::string bytes;
    for (int i = 1; i < 256; ++i) bytes += char(i);
    for (const TextEncoding page :
         {TextEncoding::Cp866, TextEncoding::Koi8r, TextEncoding::Cp1251, TextEncoding::Iso88595}) {
        const DecodedTextFile d = DecodeTextFile(bytes, {page, TextEncoding::Cp866});
        EXPECT_EQ(d.format.encoding, page);
        EXPECT_EQ(EncodeTextFile(d.text, d.format), bytes) << EncodingLabel(page);
        EXPECT_EQ(FirstUnwritable(d.text, d.format), std::nullopt) << EncodingLabel(page);
    }
    EXPECT_EQ(DecodeTextFile("\xF0\xD2\xC9\xD7\xC5\xD4\0"s).format.encoding, TextEncoding::Cp866);
}

TEST(TextFileFormat, KnownCodesetNames) {
    const std::pair<const char*, std::optional<TextEncoding>> names[] = {
        {"UTF-8", TextEncoding::Utf8},       {"utf8", TextEncoding::Utf8},          {"KOI8-R", TextEncoding::Koi8r},
        {"koi8r", TextEncoding::Koi8r},      {"CP1251", TextEncoding::Cp1251},      {"windows-1251", TextEncoding::Cp1251},
        {"IBM866", TextEncoding::Cp866},     {"cp866", TextEncoding::Cp866},        {"ISO-8859-5", TextEncoding::Iso88595},
        {"KOI8-U", std::nullopt},            {"ANSI_X3.4-1968", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& [name, encoding] : names) EXPECT_EQ(EncodingNamed(name), encoding) << name;
}

}  // namespace
}  // namespace tv
