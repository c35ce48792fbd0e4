// @same lines: written where the reader's search learns them, and never a
// topic of the index or of the checks.
#include <gtest/gtest.h>

#include <algorithm>

#include "compile_fixture.h"
#include "help/help_commands.h"
#include "help/help_file.h"
#include "help/help_types.h"
#include "help/reference_search.h"
#include "text/cp866.h"
#include "tv/streams/stream_file.h"

namespace {

TEST(HlpcSpellings, TheSearchFindsEverySpellingOfAGroup) {
    ScratchDir dir;
    const CompileResult run = CompileSource(
        dir,
        "@same FidoNet Фидонет Фидо\n"
        "@topic top 0\n@title Начало\nО сети Фидонет, о {прочем|other} и {все темы|list}.\n"
        "@topic other\n@title Прочее\nСеть FidoNet. {Начало|top}\n"
        "@topic list\n@title Все темы\n@index\n");
    ASSERT_EQ(run.Status, 0) << run.Err;
    help::RegisterHelpTypes();
    help::HelpFile file(std::make_unique<tv::TDosStream>(dir.File("OUT.HLP"), tv::stOpenRead));
    ASSERT_GT(file.TopicIndex->TopicPosition(help::hcSpellings), 0);
    // The alphabetical index lists the other topic only, not the spellings.
    EXPECT_EQ(file.ReadTopic(1001)->CountCrossRefs(), 1);
    const help::ReferenceSearch search(file);
    for (const char* query : {"фидо", "фидонета", "fidonet"}) {
        std::vector<uint16_t> found;
        for (const help::SearchResult& r : search.Find(text::Utf8ToCp866(query).value())) found.push_back(r.Context);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, (std::vector<uint16_t>{0, 1000})) << query;
    }
}

}  // namespace
