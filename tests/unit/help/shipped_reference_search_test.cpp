// Queries a reader of the shipped reference makes, and the topic each one
// must bring to the top (or at least find).
#include <gtest/gtest.h>

#include <algorithm>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/reference_search.h"
#include "text/cp866.h"
#include "tv/streams/stream_file.h"

namespace {

std::string Cp(std::string_view utf8) { return text::Utf8ToCp866(utf8).value(); }

// The file and the search are built once for the whole suite and shared by its tests, which only
// call Find, so no test depends on what another did before it.
class ShippedReferenceSearch : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registered before the file is opened, because reading objects from the stream looks
        // their types up in the registry.
        help::RegisterHelpTypes();
        file_ = new help::HelpFile(std::make_unique<tv::TDosStream>(MARVOLIN_SHIPPED_REFERENCE, tv::stOpenRead));
        search_ = new help::ReferenceSearch(*file_);
    }
    static void TearDownTestSuite() {
        // Deleted in reverse order of creation, so the file outlives the search that was built on
        // it.
        delete search_;
        delete file_;
    }

    // The titles found, best first, in UTF-8.
    static std::vector<std::string> Titles(std::string_view query) {
        // The query goes in as CP866 and the titles come back as UTF-8, so expectations can be
        // plain literals. Find's order is kept: an element's position is its rank.
        std::vector<std::string> titles;
        for (const help::SearchResult& r : search_->Find(Cp(query))) titles.push_back(text::Cp866ToUtf8(r.Title));
        return titles;
    }

    static help::HelpFile* file_;
    static help::ReferenceSearch* search_;
};

help::HelpFile* ShippedReferenceSearch::file_ = nullptr;
help::ReferenceSearch* ShippedReferenceSearch::search_ = nullptr;

TEST_F(ShippedReferenceSearch, TheObviousTopicComesFirstOrIsFound) {
    struct Case {
        const char* query;
        const char* title;
        std::size_t within;  // among the first results
    } cases[] = {
        {"эхоконференция", "Этикет эхоконференций и модераторы", 10},
        {"эхоконференция", "Имена (теги) эхоконференций", 10},
        {"нодлиста", "Адресация и нодлист", 3},
        {"зоны фидонет", "Зоны FidoNet", 1},
        {"(binkp)", "binkp: назначение и фреймы", 3},
        {"seen-by", "Строки SEEN-BY", 3},
        {"нодлист,", "Адресация и нодлист", 5},  // a dozen titles hold the word
    };
    for (const Case& c : cases) {
        const std::vector<std::string> titles = Titles(c.query);
        // A position of 2 passes a "within" of 3 and is printed as place 3; a "within" of 1
        // accepts the first place alone. The assertion has to precede the distance check, whose
        // message reads titles[0].
        const auto at = std::find(titles.begin(), titles.end(), c.title);
        ASSERT_NE(at, titles.end()) << c.query << " misses " << c.title;
        EXPECT_LT(std::size_t(at - titles.begin()), c.within)
            << c.query << ": " << c.title << " comes " << at - titles.begin() + 1 << ", first " << titles[0];
    }
}

TEST_F(ShippedReferenceSearch, PunctuationAroundAWordChangesNothing) {
    // Only the first pair names its type; the braced ones after it take that type. Whole lists are
    // compared, so the order must agree as well as the titles.
    for (const auto& [bare, dressed] : {std::pair{"нодлист", "нодлист,"}, {"binkp", "(binkp)"}, {"binkp", "binkp."}})
        EXPECT_EQ(Titles(dressed), Titles(bare)) << dressed;
}

TEST_F(ShippedReferenceSearch, TheAlphabeticalIndexIsNeverAResult) {
    // The last query is a word of the index's own title, so it would bring the topic up if it were
    // searched at all.
    for (const char* query : {"нодлист", "зоны", "фидонет", "указатель"}) {
        const std::vector<std::string> titles = Titles(query);
        EXPECT_EQ(std::find(titles.begin(), titles.end(), "Алфавитный указатель"), titles.end()) << query;
    }
}

}  // namespace
