/*
 * Checks the search and replace-all of EditorBuffer directly, without an editor view or dialogs. A
 * table of cases loads a text, searches from a byte offset and compares the offset found, covering
 * case folding, whole words and placeholders, which are a zero byte followed by a character's
 * UTF-8 bytes. The tests after it search a buffer that has been edited, and check replace-all for
 * its count, its undo and the line index it leaves behind.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text/cp866.h"
#include "tv/model/editor_buffer.h"

namespace tv {
namespace {

using namespace text::literals;
using namespace std::string_literals;

// Offsets count bytes of the buffer: a CP866 letter is one, a placeholder is its zero mark plus
// its UTF-8 bytes. `expected` is nullopt when nothing may be found.
struct FindCase {
    const char* name;
    std::string text;
    std::string what;
    std::size_t from;
    uint16_t options;
    std::optional<std::size_t> expected;
};

class EditorFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(EditorFind, FindsTheFirstMatchFromThePosition) {
    const FindCase& c = GetParam();
    EditorBuffer b;
    b.Load(c.text);
    EXPECT_EQ(b.Find(c.what, c.from, c.options), c.expected);
}

const std::string Russian = std::string("Фидо и фидо, ФИДО"_cp);

// The s suffix keeps the zero bytes inside a literal, and a literal is split after \xAB because a
// hex escape would swallow a following a or c as another digit. In "car1 _car car" the matches at
// 0 and 6 touch a digit and an underscore, so the answer is 10. In the row with é, "caf" and the
// three placeholder bytes fill 0 to 5, the space is 6, and the free word starts at 7.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorFind,
    ::testing::Values(
        FindCase{"Plain", "the cat sat", "sat", 0, 0, 8},
        FindCase{"FromPastAMatch", "abcabc", "abc", 1, 0, 3},
        FindCase{"NothingAfterTheLastMatch", "abcabc", "abc", 4, 0, std::nullopt},
        FindCase{"NoWrapAround", "needle hay", "needle", 1, 0, std::nullopt},
        FindCase{"LatinIgnoringCase", "Hello HELLO", "hello", 0, 0, 0},
        FindCase{"LatinWithCase", "Hello HELLO hello", "hello", 0, efCaseSensitive, 12},
        // Cyrillic folds like Latin, Ё with ё too; with the case kept it must match exactly.
        FindCase{"CyrillicIgnoringCase", Russian, std::string("фИдО"_cp), 1, 0, 7},
        FindCase{"CyrillicYoIgnoringCase", std::string("ель, Ёлка"_cp), std::string("ёлка"_cp), 0, 0, 5},
        FindCase{"CyrillicWithCase", Russian, std::string("Фидо"_cp), 1, efCaseSensitive, std::nullopt},
        FindCase{"CyrillicCapitalsWithCase", Russian, std::string("ФИДО"_cp), 0, efCaseSensitive, 13},
        FindCase{"WholeWordSkipsPartOfAWord", "cart car", "car", 0, efWholeWordsOnly, 5},
        FindCase{"WholeWordDigitAndUnderscoreJoin", "car1 _car car", "car", 0, efWholeWordsOnly, 10},
        FindCase{"WholeWordCyrillicLettersJoin", std::string("яcarя car"_cp), "car", 0, efWholeWordsOnly, 6},
        FindCase{"WholeWordCyrillic", std::string("фидошник фидо"_cp), std::string("фидо"_cp), 0, efWholeWordsOnly, 9},
        FindCase{"WholeWordAtTextEdges", "car", "car", 0, efWholeWordsOnly, 0},
        // A placeholder's bytes are never matched; a letter CP866 lacks is a letter.
        FindCase{"QuestionMarkIsLiteral", "\0\xC2\xAB" "a?"s, "?", 0, 0, 4},  // never a placeholder
        FindCase{"NeverInsideAPlaceholder", "\0\xC2\xAB" "\xAB"s, "\xAB", 0, 0, 3},
        // … (E2 80 A6) is not U+2006 (E2 80 86), though A6 and 86 are ж and Ж.
        FindCase{"APlaceholderIgnoringCaseIsOnlyItself", "\0\xE2\x80\x86" "\0\xE2\x80\xA6"s, "\0\xE2\x80\xA6"s, 0, 0, 4},
        FindCase{"WholeWordPlaceholderLetterJoins", "caf\0\xC3\xA9 caf"s, "caf", 0, efWholeWordsOnly, 7},
        FindCase{"WholeWordPlaceholderSignSeparates", "\0\xC2\xAB" "caf"s, "caf", 0, efWholeWordsOnly, 3},
        FindCase{"RepeatedPrefix", "aaaab", "aab", 0, 0, 2},
        FindCase{"LongerThanText", "ab", "abc", 0, 0, std::nullopt},
        FindCase{"EmptyPatternFindsNothing", "abc", "", 0, 0, std::nullopt}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(EditorFindAfterEdits, FindsTextThatEditsMovedAround) {
    EditorBuffer b;
    b.Load("first second");
    b.SetCursor(6, false);
    b.InsertText("lazy ");  // the gap now sits inside the text
    b.SetCursor(2, false);
    b.Type('-', false);
    // The text is now "fi-rst lazy second". The match at 5 runs over both ends of the inserted
    // "lazy ", so the search must read across the places where edits moved the gap.
    EXPECT_EQ(b.Find("t lazy s", 0, 0), 5u);
    // The only "-rst" starts at 2, before the starting position, and must not be found from
    // inside.
    EXPECT_EQ(b.Find("-rst", 3, 0), std::nullopt);
    EXPECT_EQ(b.Text(), "fi-rst lazy second");
}

TEST(EditorReplaceAll, ReplacesEveryMatchFromThePositionAsOneUndoStep) {
    EditorBuffer b;
    b.Load("cat cat concat cat");
    // Starting at 4 leaves the first "cat" alone, and whole words leave out the one in "concat",
    // so two are replaced.
    EXPECT_EQ(b.ReplaceAll("cat", "dog", 4, efWholeWordsOnly), 2u);
    EXPECT_EQ(b.Text(), "cat dog concat dog");
    EXPECT_EQ(b.Cursor(), b.Length());
    b.Undo();
    EXPECT_EQ(b.Text(), "cat cat concat cat");
}

TEST(EditorReplaceAll, LongerAndShorterReplacementsKeepLines) {
    EditorBuffer b;
    b.Load("a\nXa\nXXa\n");
    EXPECT_EQ(b.ReplaceAll("a", "b\nc", 0, 0), 3u);
    EXPECT_EQ(b.Text(), "b\nc\nXb\nc\nXXb\nc\n");
    EXPECT_EQ(b.LineCount(), 7u);
    EXPECT_EQ(b.LineStart(3), 7u);
    // Two of the three matches are adjacent, in "XXb": removing the first must not make the search
    // step over the second.
    EXPECT_EQ(b.ReplaceAll("X", "", 0, efCaseSensitive), 3u);
    EXPECT_EQ(b.Text(), "b\nc\nb\nc\nb\nc\n");
    EXPECT_EQ(b.ReplaceAll("zzz", "y", 0, 0), 0u);
}

}  // namespace
}  // namespace tv
