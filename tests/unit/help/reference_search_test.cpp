// Full-text search over a small reference: which topics a query finds, in
// which order, and where in each topic the matches lie.
#include "help/reference_search.h"

#include <gtest/gtest.h>

#include "help/help_commands.h"
#include "help_file_fixture.h"
#include "text/cp866.h"
#include "tv/model/editor_text.h"

namespace {

using help::ReferenceSearch;
using help::SearchMatch;

std::string Cp(std::string_view utf8) { return text::Utf8ToCp866(utf8).value(); }

// 1 "Нодлист" about the nodelist, 2 a topic mentioning it in passing, 3 one
// with Ё and Latin, 4 a topic that is damaged in the file, 5-7 with word
// forms, punctuation and spellings, 8 an index of links, the spellings and
// the picture topic: these three are never results.
std::string SearchReferenceBytes() {
    std::map<uint16_t, std::unique_ptr<help::HelpTopic>> topics;
    topics[1] = MakeTopic(
        {{true, Cp("Нодлист\r\r")}, {true, Cp("Нодлист - список узлов. Формат нодлиста описан в FTS-5000.\r")}});
    topics[2] = MakeTopic({{true, Cp("Пойнты\r\r")},
                           {true, Cp("Пойнт не входит в нодлист, у него свой пойнтлист. Нодлист, нодлист и ещё раз "
                                     "нодлист. Час почтовый не для него.\r")}});
    topics[3] = MakeTopic({{true, Cp("Ёлка\r\r")}, {false, Cp("Сообщение: ёлочный Echomail\rсо ЗНАКОМ 2:5020/52\r")}});
    topics[4] = MakeTopic({{true, Cp("Повреждённая тема про нодлист\r")}});
    topics[5] = MakeTopic(
        {{true, Cp("Этикет эхоконференций\r\r")},
         {true, Cp("Модераторы следят за порядком. Почтовый час узла. Строка SEEN-BY (binkp), mailers.\r")}});
    topics[6] = MakeTopic({{true, Cp("Зоны FidoNet\r\r")}, {true, Cp("Сеть делится на зоны.\r")}});
    topics[7] = MakeTopic({{true, Cp("Появление Фидонета в СССР\r\r")}, {true, Cp("Первые узлы Фидо в зоне 2.\r")}});
    topics[8] = MakeTopic({{true, Cp("Указатель\r\r")}, {false, Cp("Нодлист\rПойнты\rЗоны FidoNet\r")}},
                          {{1, 12, 7}, {2, 20, 6}, {6, 27, 12}});
    topics[help::hcSpellings] = MakeTopic(
        {{true, Cp("Написания\r\r")}, {false, Cp("FidoNet Фидонет Фидо\rмейлер mailer\r")}});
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

std::vector<uint16_t> Found(const ReferenceSearch& search, const std::string& query) {
    std::vector<uint16_t> found;
    for (const help::SearchResult& r : search.Find(query)) found.push_back(r.Context);
    return found;
}

TEST_F(ReferenceSearchTest, FindsEveryFormSpellingAndWordBeginning) {
    struct Case {
        const char* query;
        std::vector<uint16_t> contexts;  // best first
    } cases[] = {
        {"нодлист", {1, 2}},   // the title first, though 2 has more matches
        {"НОДЛИСТ", {1, 2}},   // case
        {"нодлиста", {1, 2}},  // another form finds every form
        {"нодлисте", {1, 2}},
        {"нодли", {1, 2}},  // a word still being typed
        {"одлист", {}},     // not at a word beginning
        {"эхоконференция", {5}},
        {"модератор", {5}},
        {"елочный", {3}},  // Ё as Е, in the query's direction too
        {"ЁЛКА", {3}},
        {"echomail", {3}},   // Latin case
        {"echomails", {3}},  // and English forms
        {"знаком", {3}},
        {"нодлист пойнтлист", {2}},   // every word must occur
        {"  пойнт   нодлист ", {2}},  // blanks around words
        {"фидонет", {7, 6}},          // spellings meet: Фидонета, Фидо, FidoNet
        {"фидо", {7, 6}},
        {"зоны фидонет", {6, 7}},  // both words in the title first
        {"мейлер", {5}},
        {"2:5020/52", {3}},  // inner colons and slashes
        {"seen-by", {5}},    // and hyphens belong to the word
        {"seen", {5}},
        {"fts-5000", {1}},
        {"(binkp)", {5}},  // other punctuation separates words
        {"нодлист,", {1, 2}},
        {"нодлист?", {1, 2}},
        {"\"почтовый час\"", {5}},  // a phrase: next to each other, in order
        {"почтовый час", {2, 5}},   // both next to each other: the index's order
        {"\"час почтовый\" пойнт", {2}},
        {"\"почтовый час", {5}},  // an open quote runs to the end
        {"пойнты", {2}},          // never the index of links
        {"указатель", {}},
        {"написания", {}},     // nor the spellings
        {"повреждённая", {}},  // the damaged topic is left out
        {"карта", {}},         // and the picture topic
        {"   ", {}},
        {"\"\"", {}},
    };
    EXPECT_EQ(search_.TopicCount(), 6u);
    for (const Case& c : cases) EXPECT_EQ(Found(search_, Cp(c.query)), c.contexts) << c.query;
}

// Characters CP866 lacks, as the query line keeps them (placeholders).
TEST_F(ReferenceSearchTest, CharactersNoTopicHoldsMatchNothing) {
    struct Case {
        const char* utf8;
        std::vector<uint16_t> contexts;
    } cases[] = {
        {"«нодлист»", {1, 2}},                // quotation marks make a phrase
        {"нодлист…", {1, 2}},                 // punctuation separates
        {"нодлист — пойнт", {2}}, {"é", {}},  // a letter no topic holds: a word that matches nothing
        {"нодлист é", {}},        {"нодлисté", {}}, {"€", {}}, {"нодлист 😀", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Found(search_, tv::editor_text::FromUtf8(c.utf8)), c.contexts) << c.utf8;
    // A real question mark is punctuation, not a stand-in.
    EXPECT_EQ(Found(search_, Cp("нодлист?")), (std::vector<uint16_t>{1, 2}));
}

TEST_F(ReferenceSearchTest, ALongQueryUsesAllItsWords) {
    std::string query;
    for (int i = 0; i < 30; ++i) query += Cp("нодлист ");
    EXPECT_EQ(Found(search_, query), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(Found(search_, query + Cp("пойнтлист")), (std::vector<uint16_t>{2}));
    EXPECT_EQ(Found(search_, query + Cp("ёлка")), (std::vector<uint16_t>{}));
}

TEST_F(ReferenceSearchTest, ResultsCarryTitleMatchesAndExcerpt) {
    const std::vector<help::SearchResult> results = search_.Find(Cp("нодлист"));
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].Title, Cp("Нодлист"));
    // In the whole text: the title, then "Нодлист" and "нодлиста" of the second paragraph,
    // each the whole word found.
    EXPECT_EQ(results[0].Matches, (std::vector<SearchMatch>{{0, 7}, {9, 7}, {40, 8}}));
    // The excerpt shows the text below the title.
    EXPECT_EQ(results[0].Excerpt, Cp("Нодлист - список узлов. Формат нодлиста описан в FTS-5000."));
    EXPECT_EQ(results[1].Title, Cp("Пойнты"));
    // From a word's beginning, on one line.
    EXPECT_EQ(results[1].Excerpt, Cp("Пойнт не входит в нодлист, у него свой пойнтлист. Нодлист, нодлист и ещё раз "
                                     "нодлист. Час почтовый не для него."));
}

TEST_F(ReferenceSearchTest, TwoWordsAtOnePlaceGiveOneMatchTheLongerOne) {
    const std::vector<help::SearchResult> results = search_.Find(Cp("пойнт пойнтлист"));
    ASSERT_EQ(results.size(), 1u);
    std::vector<int> lengths;
    for (const SearchMatch& m : results[0].Matches) lengths.push_back(m.Length);
    // "Пойнты" (title), "Пойнт", "пойнтлист".
    EXPECT_EQ(lengths, (std::vector<int>{6, 5, 9}));
}

TEST(ReferenceSearchFile, AForeignFileWithoutIndexFindsNothing) {
    help::RegisterHelpTypes();
    help::HelpFile file(std::make_unique<tv::TMemoryStream>(std::string("not a reference at all")));
    ReferenceSearch search(file);
    EXPECT_EQ(search.TopicCount(), 0u);
    EXPECT_TRUE(search.Find("a").empty());
}

}  // namespace
