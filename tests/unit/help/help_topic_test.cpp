// The topic: lines, the line cache, locating cross-references, and its record.
#include <gtest/gtest.h>

#include "help/help_file.h"
#include "help/help_topic.h"
#include "topic_fixtures.h"
#include "tv/streams/stream_memory.h"

namespace {

using help::CrossRef;
using help::CrossRefPlace;

// Lays topics out at chosen wrap widths and checks the lines, the places of cross-references and
// the stored record. Lines and references are numbered from 1, and so are reference offsets, which
// count bytes through all paragraphs in a row. The wrap width has to be set before lines are asked
// for, and both lines and places follow from it. The topic remembers where the last line it read
// was, so several tests ask for lines out of order to show that this does not change the answers.
TEST(HelpTopicLines, TopicWithoutParagraphsHasNoLinesAtAll) {
    help::HelpTopic t;
    t.SetWrapWidth(46);
    EXPECT_EQ(t.CountLines(), 0);
    for (int16_t n : {1, 2, 1, 32767, 3}) EXPECT_EQ(t.LineText(n), "") << n;
    EXPECT_EQ(t.CountCrossRefs(), 0);
}

TEST(HelpTopicLines, EmptyParagraphGivesNoLine) {
    auto t = MakeTopic({{true, "ab"}, {true, ""}, {false, "cd\r"}});
    // The end of a paragraph ends its line even without a return, so "ab" and "cd" stay apart.
    EXPECT_EQ(AllLines(*t, 10), (std::vector<std::string>{"ab", "cd"}));
}

TEST(HelpTopicLines, NoHelpTopicIsAnEmptyLineThenTheSentenceAtAnyWidth) {
    for (int16_t width : {1, 10, 46, 300}) {
        auto t = help::HelpFile::NoHelpTopic();
        // The sentence stays in one piece even at width 1, so it is text that does not wrap.
        EXPECT_EQ(AllLines(*t, width), (std::vector<std::string>{"", " No help available in this context."}));
        EXPECT_EQ(t->CountCrossRefs(), 0);
    }
}

TEST(HelpTopicLineCache, ReadingOneTwoThreeThenOneAgainMatchesAFreshTopic) {
    auto make = [] { return MakeTopic({{true, "one two three four five six seven"}, {false, "x\ry\r"}}); };
    auto fresh = make();
    std::vector<std::string> expected = AllLines(*fresh, 6);
    // At width 6 each of the seven words gets a line of its own, since no two fit together, and
    // "x" and "y" make nine.
    ASSERT_EQ(expected.size(), 9u);

    auto t = make();
    t->SetWrapWidth(6);
    EXPECT_EQ(t->LineText(1), expected[0]);
    EXPECT_EQ(t->LineText(2), expected[1]);
    EXPECT_EQ(t->LineText(3), expected[2]);
    EXPECT_EQ(t->CacheLine, 3);
    EXPECT_EQ(t->LineText(1), expected[0]);
    EXPECT_EQ(t->LineText(8), expected[7]);
    EXPECT_EQ(t->LineText(5), expected[4]);
}

TEST(HelpTopicLineCache, BeyondTheLastLineIsEmptyAndLaterRequestsStayCorrect) {
    auto t = MakeTopic({{true, "aa bb cc dd"}});
    t->SetWrapWidth(3);
    ASSERT_EQ(t->CountLines(), 4);
    EXPECT_EQ(t->LineText(3), "cc ");
    EXPECT_EQ(t->LineText(2), "bb ");
    // A request past the end must not leave a cache state that spoils the earlier lines read
    // below.
    EXPECT_EQ(t->LineText(9), "");
    EXPECT_EQ(t->LineText(10), "") << "a line after one past the end is past the end too";
    EXPECT_EQ(t->LineText(1), "aa ");
    EXPECT_EQ(t->LineText(4), "dd");
    EXPECT_EQ(t->LineText(0), "");
    EXPECT_EQ(t->LineText(-3), "");
}

TEST(HelpTopicLineCache, ChangingTheWidthBetweenLinesGivesTheLinesOfTheNewWidth) {
    auto t = MakeTopic({{true, "aaaa bbbb cccc dddd eeee"}});
    t->SetWrapWidth(5);
    EXPECT_EQ(t->LineText(1), "aaaa ");
    t->SetWrapWidth(10);
    EXPECT_EQ(t->LineText(2), "cccc dddd ");
}

TEST(HelpTopicCrossRefs, FirstByteOfTopicIsLineOneColumnZero) {
    auto t = MakeTopic({{true, "abc def"}}, {{7, 1, 3}});
    t->SetWrapWidth(46);
    // The fixture gives target, offset and length; the place comes back as column, line, length
    // and target.
    EXPECT_EQ(t->LocateCrossRef(1), (CrossRefPlace{0, 1, 3, 7}));
}

TEST(HelpTopicCrossRefs, FirstByteOfEveryLineIsColumnZero) {
    // Lines at width 4: "abc " (1-4), "def " (5-8), "ghi" (9-11), then "x" (12).
    auto t = MakeTopic({{true, "abc def ghi"}, {false, "x"}}, {{1, 1, 1}, {2, 5, 1}, {3, 9, 1}, {4, 12, 1}});
    t->SetWrapWidth(4);
    for (int16_t i = 1; i <= 4; ++i) {
        CrossRefPlace p = t->LocateCrossRef(i);
        EXPECT_EQ(p.Column, 0) << i;
        EXPECT_EQ(p.Line, i) << i;
        EXPECT_EQ(p.Target, i);
    }
}

TEST(HelpTopicCrossRefs, ReferenceBehindAnEmptyParagraphLiesOnItsLine) {
    // "ab\r" | "" | "cd": the reference at "d", position 5.
    auto t = MakeTopic({{false, "ab\r"}, {true, ""}, {true, "cd"}}, {{9, 5, 1}});
    std::vector<std::string> lines = AllLines(*t, 10);
    CrossRefPlace p = t->LocateCrossRef(1);
    ASSERT_GE(p.Line, 1);
    EXPECT_EQ(lines[std::size_t(p.Line - 1)].substr(std::size_t(p.Column), 1), "d");
    EXPECT_EQ(p, (CrossRefPlace{1, 2, 1, 9}));
}

TEST(HelpTopicCrossRefs, OffsetsOutsideTheTextAndNumbersOutsideTheTable) {
    auto t = MakeTopic({{true, "abcdef"}}, {{1, 0, 2}, {2, -5, 2}, {3, 500, 2}});
    t->SetWrapWidth(4);  // "abcd", "ef"
    EXPECT_EQ(t->LocateCrossRef(1), (CrossRefPlace{-1, 0, 2, 1}));
    EXPECT_EQ(t->LocateCrossRef(2), (CrossRefPlace{-6, 0, 2, 2}));
    EXPECT_EQ(t->LocateCrossRef(3), (CrossRefPlace{500 - 4 - 1, 2, 2, 3})) << "stops at the last line";
    EXPECT_EQ(t->LocateCrossRef(0), CrossRefPlace{});
    EXPECT_EQ(t->LocateCrossRef(4), CrossRefPlace{});
}

TEST(HelpTopicCrossRefs, LocationFollowsTheWidth) {
    auto t = MakeTopic({{true, "aaa bbb ccc"}}, {{5, 9, 3}});
    t->SetWrapWidth(4);
    EXPECT_EQ(t->LocateCrossRef(1).Line, 3);
    t->SetWrapWidth(8);
    EXPECT_EQ(t->LocateCrossRef(1), (CrossRefPlace{0, 2, 3, 5}));
    t->SetWrapWidth(20);
    EXPECT_EQ(t->LocateCrossRef(1), (CrossRefPlace{8, 1, 3, 5}));
}

TEST(HelpTopicRecord, StoreWritesTheRecordAndLoadReadsItBack) {
    auto t = MakeTopic({{true, "ab"}, {false, "c\r"}}, {{0x0102, 2, 3}});
    tv::TMemoryStream s;
    t->Store(s);
    // The literals are split before "ab" and "c" because those letters are hex digits and would be
    // taken into the escape before them. The sizes add up to 2 + 5 + 5 + 2 + 5 = 19.
    const std::string expected("\x02\x00"          // two paragraphs
                               "\x02\x00\x01" "ab"  // length, wraps, text
                               "\x02\x00\x00" "c\r"
                               "\x01\x00"           // one reference
                               "\x02\x01\x02\x00\x03",
                               19);
    EXPECT_EQ(s.Bytes(), expected);
    s.Seek(0);
    std::unique_ptr<help::HelpTopic> back = help::HelpTopic::Load(s);
    EXPECT_EQ(s.Status, tv::stOk);
    EXPECT_EQ(s.GetPos(), 19);
    // Layout is not part of the record: a loaded topic starts without a width, and with a cache
    // line number that stands for nothing read yet.
    EXPECT_EQ(back->WrapWidth, 0);
    EXPECT_EQ(back->CacheLine, 32767);
    EXPECT_EQ(AllLines(*back, 10), AllLines(*t, 10));
    EXPECT_EQ(back->RefTable(), t->RefTable());
}

TEST(HelpTopicRecord, NegativeCountsMeanNone) {
    // Read as unsigned, the first count would be 65535 paragraphs and loading would run off the
    // end of these four bytes.
    tv::TMemoryStream s(std::string("\xFF\xFF\x00\x80", 4));  // -1 paragraphs, RefCount -32768
    auto t = help::HelpTopic::Load(s);
    EXPECT_EQ(s.Status, tv::stOk);
    EXPECT_EQ(t->FirstParagraph(), nullptr);
    EXPECT_EQ(t->CountCrossRefs(), 0);
}

TEST(HelpTopicRecord, ManyParagraphsAreFreedWithoutDeepRecursion) {
    auto t = std::make_unique<help::HelpTopic>();
    // If freeing one paragraph freed the next from inside it, 100000 of them would nest that many
    // calls and could exhaust the stack. Getting past the reset is the whole check.
    for (int i = 0; i < 100000; ++i) t->AppendParagraph(std::make_unique<help::Paragraph>(true, ""));
    t.reset();
    SUCCEED();
}

}  // namespace
