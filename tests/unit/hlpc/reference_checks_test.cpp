// The checks over the whole reference: reachability from topic 0, dead ends,
// the program's help contexts, wide @pre lines, long topics and the totals.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "hlpc/compiler_run.h"

namespace {

// Topic "lost" is reached by nothing; "stuck" leads nowhere; 5 and 0xFF01
// are required but 0xFF01 has no topic.
const std::string Incomplete =
    "@topic top 0\n@title Top\n{ctx|five} {stuck|stuck}\n"  // 1-3
    "@topic five 5\n@title Five\n{top|top}\n"                 // 4-6
    "@topic stuck\n@title Stuck\nNo way on.\n"                // 7-9
    "@topic lost\n@title Lost\n{top|top}\n";                  // 10-12

// Problems of a topic are reported at its @topic line, 10 for "lost" and 7 for "stuck". A missing
// help context belongs to no source line, so its message starts with the program's name. Context 5
// has a topic and must not be mentioned.
TEST(HlpcReferenceChecks, ProblemsOfTheWholeReferenceAreErrors) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir, Incomplete, {"--require", "5,0xFF01"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(run.Written);
    const std::string f = dir.File("src.txt");
    EXPECT_TRUE(Has(run.Err, f + ":10: topic \"lost\" can't be reached from topic 0")) << run.Err;
    EXPECT_TRUE(Has(run.Err, f + ":7: topic \"stuck\" has no cross-reference leading on")) << run.Err;
    EXPECT_TRUE(Has(run.Err, "hlpc: the program's help context 65281 (0xFF01) has no topic")) << run.Err;
    EXPECT_FALSE(Has(run.Err, "(0x0005)"));
    // All four references count, including the one in "lost", which nothing reaches.
    EXPECT_TRUE(Has(run.Out, "hlpc: 4 topics, 4 cross-references,")) << "totals are always printed";
}

TEST(HlpcReferenceChecks, AllowIncompleteTurnsThemIntoWarningsAndWrites) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir, Incomplete + "@topic more\n@title More\n{top|top} {later|not-yet}\n",
                      {"--allow-incomplete", "--require", "5,0xFF01"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Written);
    const std::string f = dir.File("src.txt");
    EXPECT_TRUE(Has(run.Err, f + ":10: warning: topic \"lost\" can't be reached")) << run.Err;
    EXPECT_TRUE(Has(run.Err, f + ":15: warning: cross-reference to unknown topic \"not-yet\"")) << run.Err;
    EXPECT_TRUE(Has(run.Err, "warning: the program's help context 65281 (0xFF01) has no topic"));
    EXPECT_TRUE(Has(run.Out, "5 topics, 5 cross-references")) << "the unknown reference is left out";
}

// The @index topic links to "aside", so that topic counts as reachable and the file compiles
// without --allow-incomplete; the warning only says that no written reference leads there.
TEST(HlpcReferenceChecks, TopicsReachedOnlyThroughTheIndexAreWarned) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir,
                      "@topic top 0\n@title Top\n{index|index}\n"
                      "@topic index\n@title Index\n@index\n"
                      "@topic aside\n@title Aside\n{top|top}\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(Has(run.Err, dir.File("src.txt") + ":7: warning: topic \"aside\" is reached from topic 0 only "
                                                 "through the index"))
        << run.Err;
}

// A topic without a number of its own doesn't become topic 0, even when it is the only one.
TEST(HlpcReferenceChecks, MissingTopicZeroIsReported) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir, "@topic a\n@title A\n{a|a}\n");
    EXPECT_EQ(run.Status, 1);
    EXPECT_TRUE(Has(run.Err, "no topic with number 0"));
}

TEST(HlpcReferenceChecks, PreLinesAreMeasuredAsShownAgainstTheNormalWindow) {
    ScratchDir dir;
    // Each line measures exactly 46 columns: 45 dashes and the one shown character, five tabs of 8
    // with 6 digits, or 44 dashes between two corners, which are 50 bytes in UTF-8.
    const std::string fits[] = {
        std::string(46, '='),                                   // 5: exactly the window
        std::string(45, '-') + "{x|a-very-long-topic-name-here}",  // 6: the shown text counts, not the markup
        "\t\t\t\t\t123456",                                     // 7: tabs count as spaces up to column 8
        "┌" + std::string(44, '-') + "┐",                       // 8: characters, not UTF-8 bytes
    };
    std::string source = "@topic top 0\n@title T\n{t|top}\n@pre\n";
    for (const std::string& line : fits) source += line + "\n";
    source += std::string(47, '=') + "\n@end\n";  // 9
    source += "@topic a-very-long-topic-name-here\n@title A\n{t|top}\n";
    CompileResult run = CompileSource(dir, source);
    EXPECT_EQ(run.Status, 1);
    const std::string f = dir.File("src.txt");
    EXPECT_TRUE(Has(run.Err, f + ":9: line of 47 columns in @pre; the normal window shows 46")) << run.Err;
    for (const char* line : {":5:", ":6:", ":7:", ":8:"}) EXPECT_FALSE(Has(run.Err, f + line)) << line;
}

// The 78 columns would be too many for a plain @pre. The sentence about F5 before the block is
// required, and the empty error output shows that not even a warning is left.
TEST(HlpcReferenceChecks, WideBlocksMayUseTheZoomedWindow) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir, "@topic top 0\n@title T\n{t|top}\n\nF5 shows it whole:\n@pre wide\n" +
                                               std::string(78, '=') + "\n@end\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
}

// The title and the empty line below it count too. "prose" has 5 lines of text and makes 7; "big"
// has the reference line and 129 others, so 132; "top" fits its text on one line and makes 3. The
// list is ordered by length, longest first, and only "big" is over the 128 lines that draw a
// warning.
TEST(HlpcReferenceChecks, LongestTopicsAreCountedInLinesOfTheNormalWindow) {
    ScratchDir dir;
    // 20 words of 10 letters: 4 to a line of 46 columns, so 5 lines (3 at 78).
    std::string prose;
    for (int i = 0; i < 19; ++i) prose += "abcdefghij ";
    std::string big;
    for (int i = 0; i < 129; ++i) big += "x\n";
    CompileResult run = CompileSource(dir, "@topic top 0\n@title T\n{big|big} {prose|prose}\n"
                                           "@topic prose\n@title P\n" + prose + "{abcdefghij|top}\n"
                                           "@topic big\n@title B\n@pre\n{x|top}\n" + big + "@end\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(Has(run.Out, "hlpc: longest topics in lines of 46 columns: big 132 prose 7 top 3\n")) << run.Out;
    EXPECT_TRUE(Has(run.Err, dir.File("src.txt") + ":7: warning: topic \"big\" takes 132 lines of the normal "
                                                 "window; keep it within 128"))
        << run.Err;
    EXPECT_FALSE(Has(run.Err, "\"prose\" takes"));
}

// Title and shown text count as words, markup and targets don't: two in the title, "Три", two in
// the reference and "ещё." make 6. The "--" standing alone is not a word.
TEST(HlpcReferenceChecks, TotalsCountTopicsReferencesAndWords) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir, "@topic top 0\n@title Два слова\nТри {слова тут|top} -- ещё.\n");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(Has(run.Out, "hlpc: 1 topics, 1 cross-references, 6 words\n")) << run.Out;
}

}  // namespace

namespace {

// Ranges include both ends, and decimal and hexadecimal numbers may be mixed in one list. Of 0, 3,
// 4 and 0xFF01 to 0xFF03, topics exist for 0 and 0xFF02, so the other four are reported, each in
// decimal and as four hexadecimal digits.
TEST(HlpcReferenceChecks, RequireListTakesRangesAndHexNumbers) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir, "@topic top 0\n@title T\n{t|top}\n@topic f2 0xFF02\n@title F\n{t|top}\n",
                                      {"--allow-incomplete", "--require", "0,3-4,0xFF01-0xFF03"});
    // The missing contexts, and "f2" which topic 0 doesn't lead to, are no more than warnings
    // here, so the status stays 0.
    EXPECT_EQ(run.Status, 0) << run.Err;
    for (const char* missing : {"3 (0x0003)", "4 (0x0004)", "65281 (0xFF01)", "65283 (0xFF03)"})
        EXPECT_TRUE(Has(run.Err, std::string("help context ") + missing + " has no topic")) << missing;
    EXPECT_FALSE(Has(run.Err, "(0xFF02)"));
    EXPECT_FALSE(Has(run.Err, "(0x0000)"));
}

}  // namespace
