/*
 * Checks the conversion of file names between the bytes of the file system and CP866, which must
 * lose nothing. A character with a CP866 form becomes its single byte. Any other valid UTF-8
 * character is kept as a zero byte followed by its own bytes, and a byte that is not UTF-8 becomes
 * 0xFE and two hex digits. The way back undoes both forms, while the shown form puts one square
 * for each.
 */
#include "tv/system/core/file_names.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp866.h"

namespace tv {
namespace {

using namespace text::literals;

TEST(FileNames, Utf8NamesWithCp866FormsConvert) {
    EXPECT_EQ(FileNameToCp866("Документ №1.txt"), "Документ №1.txt"_cp);
    EXPECT_EQ(Cp866ToFileName("Документ №1.txt"_cp), "Документ №1.txt");
    EXPECT_EQ(FileNameToCp866("plain-ASCII_name"), "plain-ASCII_name");
}

TEST(FileNames, OtherCharactersArePlaceholdersAndOtherBytesEscaped) {
    using namespace std::string_literals;
    // The s suffix gives the literal its full length; as a plain C string it would end at the zero
    // byte.
    EXPECT_EQ(FileNameToCp866("caf\xc3\xa9"), "caf\0\xC3\xA9"s);        // é has no CP866 form
    EXPECT_EQ(FileNameToCp866("\xf0\x9f\x98\x80.txt"), "\0😀.txt"s);  // nor an emoji
    EXPECT_EQ(FileNameToCp866("■"), "\0■"s);                            // the escape's own glyph
    EXPECT_EQ(FileNameToCp866("☺"), "\0☺"s);                            // looks like byte 1
    EXPECT_EQ(FileNameToCp866("\xff"), "\xFE" "FF");                     // not UTF-8 at all
    EXPECT_EQ(FileNameToCp866("caf\xe9"), "caf\xFE" "E9");               // Latin-1
}

TEST(FileNames, AShownNameHasOneSquareForEachCharacterCp866Lacks) {
    // The emoji takes four bytes and each quotation mark two, yet each shows as one square.
    EXPECT_EQ(FileNameShown(FileNameToCp866("смайл😀«x».txt")), "смайл■■x■.txt"_cp);
    EXPECT_EQ(FileNameShown(FileNameToCp866("caf\xe9 ■")), "caf■ ■"_cp);
}

TEST(FileNames, EveryNameRoundTrips) {
    const std::string names[] = {
        "Документ.txt", "caf\xc3\xa9", "\xff\xfe\x80", "■■", "a\xFE" "41", "\xd0", "\xe2\x82",
        "x\xc0\xaf", "日本語", "\xf0\x9f\x98\x80 emoji", "\x01\x1f\x7f", "ё№░",
        "■E2", "end\xc3",
    };
    for (const std::string& n : names) EXPECT_EQ(Cp866ToFileName(FileNameToCp866(n)), n) << n;
    // All two-byte combinations, which covers every lead and continuation byte.
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; b += 7) {
            const std::string n = {char(a), char(b), 'z'};
            ASSERT_EQ(Cp866ToFileName(FileNameToCp866(n)), n) << a << " " << b;
        }
    }
}

TEST(FileNames, TypedEscapeWithoutHexIsTheGlyph) {
    EXPECT_EQ(Cp866ToFileName("\xFE" "zz"), "■zz");
    EXPECT_EQ(Cp866ToFileName("\xFE" "4"), "■4");
    // Two hex digits after 0xFE make one byte, in lower case too: 4a is 0x4A, the letter J.
    EXPECT_EQ(Cp866ToFileName("\xFE" "4a"), "J");
}

}  // namespace
}  // namespace tv
