// Cutting lines out of a paragraph: where a line ends and what its text is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/wrap_line.h"

namespace {

// Checks the line cutter by a table of texts with the lines expected from them, and by a few
// direct calls that look at how much is consumed. WrapLine takes the offset by reference and moves
// it behind the line, break included, so a caller gets a whole paragraph by calling it until the
// text is used up; WrapAll does this for the table. What is consumed and what is returned can
// differ: a final CR is dropped from the line, while a space or LF stays in it.
struct WrapCase {
    const char* Name;
    std::string Text;
    bool Wraps;
    int16_t Width;
    std::vector<std::string> Lines;  // WrapLine from offset 0 until the text is used up
};

// An empty text gives no lines at all, not one empty line.
std::vector<std::string> WrapAll(const std::string& text, bool wraps, int16_t width) {
    std::vector<std::string> lines;
    for (int o = 0; o < int(text.size());) {
        int before = o;
        lines.push_back(help::WrapLine(text, o, wraps, width));
        if (o <= before) break;  // a line that consumes nothing would never end
    }
    return lines;
}

// Must stand before Cases, which copies it: objects of one source file are initialised in the
// order of their definitions.
const std::string Long300 = std::string(300, 'a');

// A break may stand right behind the width, at o + Width, so a line can be one character longer
// than the width: "abcde fgh" at 5 gives "abcde " with six. The limit of 255 holds whatever the
// width: 256 letters at width 256 are cut after 255, and the last letter opens the next line.
const WrapCase Cases[] = {
    {"HelloWorldAgainIsThreeLinesAtTen", "hello world again", true, 10, {"hello ", "world ", "again"}},
    {"NonWrappingKeepsLinesAtAnyWidth", "abc\rde", false, 1, {"abc", "de"}},
    {"NonWrappingIgnoresWidth", "abc\rde", false, 2, {"abc", "de"}},
    {"RestOfExactlyWidthIsOneLine", "abcdefghij", true, 10, {"abcdefghij"}},
    {"WidthCharactersThenCrIsOneLine", "abcde\rfg", true, 5, {"abcde", "fg"}},
    {"LineOneShortOfWidthKeepsTheEmptyLineBehindIt", "abcd\r\refg", true, 5, {"abcd", "", "efg"}},
    {"LineOneShortOfWidthBeforeASpaceKeepsItsCr", "abcd\r efg", true, 5, {"abcd", " efg"}},
    {"WordLongerThanWidthIsCut", "abcdefghijkl mnop", true, 5, {"abcde", "fghij", "kl ", "mnop"}},
    {"SpaceRightBehindWidthStaysInLine", "abcde fgh", true, 5, {"abcde ", "fgh"}},
    {"FurtherSpacesStartTheNextLine", "ab   cd", true, 3, {"ab  ", " cd"}},
    {"LfBreaksAndStaysInTheLine", "ab\ncdef", true, 4, {"ab\n", "cdef"}},
    {"HyphenAndTabDoNotBreak", "ab-cd\tef", true, 4, {"ab-c", "d\tef"}},
    {"BreakAtOffsetItselfIsNotUsed", " abcdef", true, 3, {" ab", "cde", "f"}},
    {"OnlyTheFinalCrIsDropped", "\r\rx", true, 5, {"", "", "x"}},
    {"WidthBelowOneCountsAsOne", "ab c", true, 0, {"a", "b ", "c"}},
    {"NegativeWidthCountsAsOne", "ab", true, -7, {"a", "b"}},
    {"NonWrappingRunBeyond255GoesOnInTheNextLine", Long300, false, 78,
     {std::string(255, 'a'), std::string(45, 'a')}},
    {"WidthAbove255WrapsAtABreakWithin255", std::string(200, 'b') + " " + std::string(100, 'c'), true, 300,
     {std::string(200, 'b') + " ", std::string(100, 'c')}},
    {"WidthAbove255CutsAWordAt255", std::string(256, 'b') + " tail", true, 256,
     {std::string(255, 'b'), "b tail"}},
};

class WrapLineCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapLineCases, GivesTheExpectedLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapAll(c.Text, c.Wraps, c.Width), c.Lines);
}

// Name becomes part of the test's name, so it must be unique in the table and consist of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(HelpTopicWrap, WrapLineCases, ::testing::ValuesIn(Cases),
                         [](const auto& p) { return std::string(p.param.Name); });

// The first ten characters, "hello worl", end inside a word, so the cut goes back to the space at
// 5 and consumes 6. "world agai" does the same from offset 6, and the 5 characters left from 12
// fit as they are.
TEST(HelpTopicWrap, HelloWorldAgainConsumesSixSixFive) {
    const std::string text = "hello world again";
    ASSERT_EQ(text.size(), 17u);
    int o = 0;
    std::vector<int> consumed;
    while (o < 17) {
        int before = o;
        help::WrapLine(text, o, true, 10);
        consumed.push_back(o - before);
    }
    EXPECT_EQ(consumed, (std::vector<int>{6, 6, 5}));
}

TEST(HelpTopicWrap, BreakBehind255CharactersIsConsumedButNotShown) {
    // At width 255 and more the line may end with the break at o + 255.
    std::string text = std::string(255, 'b') + " tail";
    // The text of 260 characters would fit the width of 300, but the limit comes first: the space
    // at index 255 is consumed as the 256th character without counting in Length, so the next line
    // begins with "tail".
    help::LineCut cut = help::CutLine(text, 0, true, 300);
    EXPECT_EQ(cut.Consumed, 256);
    EXPECT_EQ(cut.Length, help::MaxLineLength);
}

// The CR at index 255 belongs to the full line before it. Were it left for the next cut, an empty
// line would appear between the two.
TEST(HelpTopicWrap, CrAt256thByteStillEndsThe255CharacterLine) {
    std::string text = std::string(255, 'c') + "\rnext";
    int o = 0;
    EXPECT_EQ(help::WrapLine(text, o, false, 78), std::string(255, 'c'));
    EXPECT_EQ(o, 256);
    EXPECT_EQ(help::WrapLine(text, o, false, 78), "next");
}

}  // namespace
