// Every kind of mistake in a source stops the compiler with its file and
// line, and nothing is written.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "hlpc/compiler_run.h"

namespace {

// A topic 0 that every case can build on.
const std::string Head = "@topic top 0\n@title Top\n{self|top}\n";  // lines 1-3

// Makes sources big enough to break the size limits: 331 lines of 100 bytes are 33100, above
// 32767, and 13107 references plus the one in Head are 13108.
std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// One faulty source and the single complaint expected for it. Name becomes part of the test's
// name, so it must be unique and hold only letters, digits and underscores.
struct ErrorCase {
    const char* Name;
    std::string Source;
    int Line;
    // The text right after "file:line: ". It may stop early, since it is searched for as a part of
    // the output: "(first at" leaves out the place that follows.
    const char* Message;
};

// Four cases share this text: an unknown marker, an empty program name, an upper-case one and a
// second config marker.
const char* const PreMarkers = "@pre takes only \"wide\" and \"config:<program>\" after it on its line";

const ErrorCase Errors[] = {
    {"UnknownTarget", Head + "See {there|nowhere}.\n", 4, "cross-reference to unknown topic \"nowhere\""},
    {"DuplicateName", Head + "@topic top\n@title Again\n{x|top}\n", 4, "duplicate topic name \"top\" (first at"},
    {"DuplicateNumber", Head + "@topic two 0\n@title Two\n{x|top}\n", 4, "duplicate topic number 0 (first at"},
    {"CharacterOutsideCp866", Head + "Длинное — тире\n", 4,
     "character \"—\" (U+2014) is not available in code page 866; write \" - \" for a dash"},
    {"ControlGlyphCharacter", Head + "нота ♪\n", 4, "character \"♪\" (U+266A) is not available in code page 866"},
    {"MalformedUtf8", Head + "bad \xFF byte\n", 4, "malformed UTF-8"},
    {"UnknownDirective", Head + "@include other.txt\n", 4, "unknown directive @include"},
    {"PreWithUnknownMarker", Head + "@pre narrow\n@end\n", 4, PreMarkers},
    {"PreConfigWithoutProgram", Head + "@pre config:\n@end\n", 4, PreMarkers},
    {"PreConfigWithUpperCase", Head + "@pre config:Binkd\n@end\n", 4, PreMarkers},
    {"PreConfigTwice", Head + "@pre config:binkd config:hpt\n@end\n", 4, PreMarkers},
    {"IndexWithArguments", Head + "@index all\n", 4, "@index takes nothing after it on its line"},
    {"WidePreOver78", Head + "F5 shows it whole.\n@pre wide\n" + std::string(78, '=') + "\n" + std::string(79, '=') +
                          "\n@end\n", 7, "line of 79 columns in \"@pre wide\"; the zoomed window shows 78"},
    {"WidePreWithoutF5Note", Head + "\nA hex dump:\n@pre wide\nx\n@end\n", 6,
     "the text before a \"@pre wide\" block must say that F5 shows it whole"},
    // 45 characters after "• " leave the bullet alone on a line of 46.
    {"BulletAloneOnItsLine", Head + "\n- {Сорок пять знаков в тексте одной ссылки тут!!|top} и дальше\n", 5,
     "the bullet's first word (or cross-reference) of 45 characters can't share its line"},
    {"EndWithoutPre", Head + "@end\n", 4, "@end without @pre"},
    {"PreWithoutEnd", Head + "text\n\n@pre\nkept\n", 6, "@pre without @end"},
    {"MissingTitle", "@topic top 0\nText {x|top}\n", 2, "@title expected on the line after @topic"},
    {"TitleLater", Head + "@title Second\n", 4, "@title belongs on the line right after @topic"},
    {"BadName", "@topic Top_1 0\n@title T\n", 1, "malformed @topic: the name must be lowercase"},
    {"BadNumber", "@topic top 70000\n@title T\n", 1, "malformed @topic number \"70000\""},
    {"TextBeforeTopic", "stray words\n" + Head, 1, "text before the first @topic"},
    {"UnclosedReference", Head + "open {ended|top\n", 4, "cross-reference not closed with '}'"},
    {"ReferenceWithoutTarget", Head + "open {ended}\n", 4, "cross-reference without '|topic-name'"},
    {"StrayClosingBrace", Head + "a } b\n", 4, "'}' without '{'"},
    {"EmptyShownText", Head + "{|top}\n", 4, "cross-reference with an empty shown text"},
    {"MalformedTarget", Head + "{x|Top}\n", 4, "malformed cross-reference target \"Top\""},
    {"NestedReference", Head + "{a {b|top}|top}\n", 4, "'{' inside a cross-reference"},
    {"ShownTextOver255", Head + "{" + std::string(256, 'x') + "|top}\n", 4,
     "shown text of a cross-reference is longer than 255 characters"},
    {"TitleOver255", "@topic top 0\n@title " + std::string(256, 'x') + "\n{x|top}\n", 2,
     "title longer than 255 characters"},
    {"SameWithOneWord", Head + "@same FidoNet\n", 4, "@same needs at least two words"},
    {"SameWithPhrase", Head + "@same узел нода-узел. x\n", 4, "@same takes single words; \"нода-узел.\" is not one"},
    {"SameWordInTwoGroups", "@same FidoNet Фидонет\n" + Head + "@same узел Фидонета\n", 5,
     "\"Фидонета\" is already in the @same line at line 1"},
    {"TopicTextOver32767", Head + Repeat(std::string(99, 'y') + "\n", 331), 1,
     "topic \"top\" holds 33"},  // some 33100 bytes
    {"MoreThan13107References", Head + Repeat("{a|top}\n", 13107), 1,
     "topic \"top\" holds 13108 cross-references; at most 13107"},
};

// Adds nothing to the gtest base; it only ties the table to the test body, which runs once for
// each entry with a scratch directory of its own.
class HlpcErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(HlpcErrors, StopWithFileLineAndMessage) {
    ScratchDir dir;
    const ErrorCase& c = GetParam();
    CompileResult run = CompileSource(dir, c.Source);
    // Status 1 stands for mistakes in a source; wrong usage and unreadable files give 2, as the
    // command line test below checks.
    EXPECT_EQ(run.Status, 1);
    EXPECT_FALSE(run.Written);
    // The path is the one handed to the compiler, so for UnknownTarget this gives
    // "<dir>/src.txt:4: cross-reference to unknown topic "nowhere"". Further messages beside it do
    // not fail the test.
    std::string expected = dir.File("src.txt") + ":" + std::to_string(c.Line) + ": " + c.Message;
    EXPECT_NE(run.Err.find(expected), std::string::npos) << "expected: " << expected << "\ngot:\n" << run.Err;
    EXPECT_NE(run.Err.find("OUT.HLP not written"), std::string::npos);
}

// The last argument names each instance after its case, so a failure shows UnknownTarget instead
// of an index.
INSTANTIATE_TEST_SUITE_P(EachMistake, HlpcErrors, ::testing::ValuesIn(Errors),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST(HlpcErrorsAll, EveryMistakeIsListedNotOnlyTheFirst) {
    ScratchDir dir;
    CompileResult run = CompileSource(dir, Head + "{a|nowhere}\n{b|elsewhere}\n@bogus\n");
    EXPECT_EQ(run.Status, 1);
    for (const char* line : {":4: ", ":5: ", ":6: "})
        EXPECT_NE(run.Err.find(dir.File("src.txt") + line), std::string::npos) << line;
}

TEST(HlpcCommandLine, WrongUsageAndUnreadableSources) {
    ScratchDir dir;
    // Both streams are shared by the three runs and never cleared, so err keeps growing. Each
    // check therefore looks for a text that belongs to its own run.
    std::ostringstream out, err;
    EXPECT_EQ(hlpc::RunCompiler({"x.txt"}, out, err), 2);
    EXPECT_NE(err.str().find("usage: hlpc"), std::string::npos);
    // The range runs backwards, from 5 down to 3, and is refused as malformed.
    EXPECT_EQ(hlpc::RunCompiler({"--require", "5-3", "-o", dir.File("o"), "x.txt"}, out, err), 2);
    EXPECT_NE(err.str().find("malformed --require list \"5-3\""), std::string::npos);
    EXPECT_EQ(hlpc::RunCompiler({"-o", dir.File("o"), dir.File("missing.txt")}, out, err), 2);
    EXPECT_NE(err.str().find("can't read " + dir.File("missing.txt")), std::string::npos);
}

}  // namespace
