// Full-text search over a small reference: which topics a query finds, in
// which order, and where in each topic the matches lie.
#include "help/reference_search.h"

#include <gtest/gtest.h>

#include "help/help_commands.h"
#include "help_file_fixture.h"
#include "text/cp866.h"

namespace {

using help::ReferenceSearch;
using help::SearchMatch;

std::string Cp(std::string_view utf8) { return text::Utf8ToCp866(utf8).value(); }

// 1 "Нодлист" about the nodelist, 2 a topic mentioning it in passing, 3 one
// with Ё and Latin, 4 a topic that is damaged in the file, and the picture
// topic, which is never a result.
std::string SearchReferenceBytes() {
    std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
    topics[1] = MakeTopic({{true, Cp("Нодлист\r\r")},
                           {true, Cp("Нодлист - список узлов. Формат нодлиста описан в FTS-5000.\r")}});
    topics[2] = MakeTopic({{true, Cp("Пойнты\r\r")}, {true, Cp("Пойнт не входит в нодлист, у него свой пойнтлист. Нодлист, нодлист и ещё раз нодлист.\r")}});
    topics[3] = MakeTopic({{true, Cp("Ёлка\r\r")}, {false, Cp("Сообщение: ёлочный Echomail\rсо ЗНАКОМ 2:5020/52\r")}});
    topics[4] = MakeTopic({{true, Cp("Повреждённая тема про нодлист\r")}});
    topics[help::hcPicture] = MakeTopic({{true, Cp("Карта нодлиста\r")}});
    std::string bytes = BuildHelpFileBytes(topics);
    // Topic 4 no longer stands where the index says: an unknown type there.
    help::RegisterHelpTypes();
    help::HelpFile probe(std::make_unique<tv::TMemoryStream>(bytes));
    const auto damaged = std::size_t(probe.TopicIndex->TopicPosition(4));
    bytes[damaged] = 0x34;
    bytes[damaged + 1] = 0x12;
    return bytes;
}

class ReferenceSearchTest : public ::testing::Test {
protected:
    ReferenceSearchTest() : file_(std::make_unique<tv::TMemoryStream>(SearchReferenceBytes())), search_(file_) {}

    help::HelpFile file_;
    ReferenceSearch search_;
};

TEST_F(ReferenceSearchTest, FindsTopicsByFoldedWordBeginnings) {
    struct Case {
        const char* query;
        std::vector<uint16_t> contexts;  // best first
    } cases[] = {
        {"нодлист", {1, 2}},           // the title first, though 2 has more matches
        {"НОДЛИСТ", {1, 2}},           // case
        {"нодлиста", {1}},             // a longer word
        {"одлист", {}},                // not at a word beginning
        {"елочный", {3}},              // Ё as Е, in the query's direction too
        {"ЁЛКА", {3}},
        {"echomail", {3}},             // Latin case
        {"знаком", {3}},
        {"нодлист пойнтлист", {2}},    // every word must occur
        {"  пойнт   нодлист ", {2}},    // blanks around words
        {"2:5020/52", {3}},           // a word may hold punctuation
        {"fts-5000", {1}},
        {"повреждённая", {}},          // the damaged topic is left out
        {"карта", {}},                 // and the picture topic
        {"фидонет", {}},
        {"   ", {}},
    };
    EXPECT_EQ(search_.TopicCount(), 3u);
    for (const Case& c : cases) {
        std::vector<uint16_t> found;
        for (const help::SearchResult& r : search_.Find(Cp(c.query))) found.push_back(r.Context);
        EXPECT_EQ(found, c.contexts) << c.query;
    }
}

TEST_F(ReferenceSearchTest, ResultsCarryTitleMatchesAndExcerpt) {
    const std::vector<help::SearchResult> results = search_.Find(Cp("нодлист"));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Title, Cp("Нодлист"));
    // In the whole text: the title, then "Нодлист" and "нодлиста" of the second paragraph,
    // each as long as the query's word.
    EXPECT_EQ(results[0].Matches, (std::vector<SearchMatch>{{0, 7}, {9, 7}, {40, 7}}));
    // The excerpt shows the text below the title.
    EXPECT_EQ(results[0].Excerpt, Cp("Нодлист - список узлов. Формат нодлиста описан в"));
    EXPECT_EQ(results[1].Title, Cp("Пойнты"));
    // From a word's beginning, on one line.
    EXPECT_EQ(results[1].Excerpt, Cp("Пойнт не входит в нодлист, у него свой пойнтлист. Нодлист, нодлист и ещё"));
}

TEST_F(ReferenceSearchTest, TwoWordsAtOnePlaceGiveOneMatchTheLongerOne) {
    const std::vector<help::SearchResult> results = search_.Find(Cp("пойнт пойнтлист"));
    ASSERT_EQ(results.size(), 1u);
    std::vector<int> lengths;
    for (const SearchMatch& m : results[0].Matches) lengths.push_back(m.Length);
    // "Пойнты" (title), "Пойнт", "пойнтлист".
    EXPECT_EQ(lengths, (std::vector<int>{5, 5, 9}));
}

TEST(ReferenceSearchFile, AForeignFileWithoutIndexFindsNothing) {
    help::RegisterHelpTypes();
    help::HelpFile file(std::make_unique<tv::TMemoryStream>(std::string("not a reference at all")));
    ReferenceSearch search(file);
    EXPECT_EQ(search.TopicCount(), 0u);
    EXPECT_TRUE(search.Find("a").empty());
}

}  // namespace
