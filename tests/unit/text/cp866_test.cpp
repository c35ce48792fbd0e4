/*
 * Checks the code page 866 tables and conversions against each other and against fixed characters.
 * Round trips prove that the two directions agree, and the landmarks catch a table that is
 * consistent but shifted.
 */
#include "text/cp866.h"

#include <gtest/gtest.h>

#include <set>

namespace text {
namespace {

using namespace literals;

TEST(Cp866Glyphs, EveryGlyphIsDistinctAndMapsBack) {
    std::set<char32_t> seen;
    for (int c = 1; c < 256; ++c) {
        // insert reports false for a glyph already seen; a duplicate could not map back to two
        // bytes.
        EXPECT_TRUE(seen.insert(Cp866Glyphs[c]).second) << "glyph of " << c << " used twice";
        // Control characters keep their ASCII meaning; their glyphs map back to them.
        EXPECT_EQ(UnicodeToCp866(Cp866Glyphs[c]), c) << c;
    }
}

// The lower-case Cyrillic letters lie in two runs, up to 0xAF and from 0xE0. A character outside
// the page gives -1.
TEST(Cp866Glyphs, KnownLandmarks) {
    EXPECT_EQ(Cp866Glyphs[0x80], U'А');
    EXPECT_EQ(Cp866Glyphs[0xAF], U'п');
    EXPECT_EQ(Cp866Glyphs[0xE0], U'р');
    EXPECT_EQ(Cp866Glyphs[0xEF], U'я');
    EXPECT_EQ(Cp866Glyphs[0xF0], U'Ё');
    EXPECT_EQ(Cp866Glyphs[0xC9], U'╔');
    EXPECT_EQ(Cp866Glyphs[0xDB], U'█');
    EXPECT_EQ(Cp866Glyphs[0x1E], U'▲');
    EXPECT_EQ(Cp866Glyphs[0xFC], U'№');
    EXPECT_EQ(UnicodeToCp866(U'€'), -1);
}

TEST(Cp866Text, Utf8RoundTripOfEveryByte) {
    std::string all;
    for (int c = 0x80; c < 256; ++c) all += char(c);
    const std::string utf8 = Cp866ToUtf8(all);
    EXPECT_EQ(Utf8ToCp866(utf8), all);
    EXPECT_EQ(Cp866ToUtf8("a\r\n\t"), "a\r\n\t");
}

// Offsets count UTF-8 bytes: Я takes two, a and b one each, so € starts at 4.
TEST(Cp866Text, Utf8ToCp866ReportsTheFirstBadOffset) {
    std::size_t bad = 0;
    EXPECT_FALSE(Utf8ToCp866("Яab€c", &bad));
    EXPECT_EQ(bad, 4u);
    EXPECT_FALSE(Utf8ToCp866("ab\xd0", &bad));
    EXPECT_EQ(bad, 2u);
}

TEST(Cp866Text, LossyConversionAgreesWithTheExactOneAndMarksTheRest) {
    // Every byte's glyph, through the shortcut for the Cyrillic letters too.
    std::string all;
    for (int c = 0x80; c < 256; ++c) all += char(c);
    EXPECT_EQ(Utf8ToCp866Lossy(Cp866ToUtf8(all)), all);
    // One mark per bad sequence: the three bytes of € give a single "?", and a stray lead byte
    // doesn't swallow the я after it.
    EXPECT_EQ(Utf8ToCp866Lossy("Яп€р\xd0я\xff!"), std::string("\x9F\xAF?\xE0?\xEF?!"));
}

TEST(Cp866Literal, ConvertsAtCompileTime) {
    constexpr std::string_view s = "Ошибка ║"_cp;
    static_assert(s.size() == 8);
    // The cast is needed where char is signed, as 0x8E would be negative there.
    static_assert(static_cast<unsigned char>(s[0]) == 0x8E);
    EXPECT_EQ(s, "\x8E\xE8\xA8\xA1\xAA\xA0 \xBA");
    EXPECT_EQ(""_cp, "");
}

}  // namespace
}  // namespace text
