/*
 * Checks that no stem belongs to two groups, and writes the groups out as one help topic. The two
 * functions take the same list and share no state. Only the check compares words by stem; the
 * topic carries them as they are spelled, group by group.
 */
#include "hlpc/spellings_topic.h"

#include <map>

#include "help/help_commands.h"
#include "help/word_stemmer.h"
#include "text/cp866.h"
#include "text/search_fold.h"

namespace hlpc {

using namespace text::literals;

void CheckSpellings(const std::vector<SpellingGroup>& groups, Diagnostics& diag) {
    help::WordStemmer stemmer;
    std::map<std::string, std::size_t> groupOfStem;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        for (const std::string& word : groups[g].Words) {
            // The first group to bring a stem keeps it, so a later clash names that earlier line;
            // a stem repeated within one group passes.
            const auto [at, added] = groupOfStem.try_emplace(stemmer.Stem(text::SearchFolded(word)), g);
            if (!added && at->second != g)
                diag.Error(groups[g].Place, "\"" + text::Cp866ToUtf8(word) +
                                                "\" is already in the @same line at line " +
                                                std::to_string(groups[at->second].Place.Line));
        }
    }
}

CompiledTopic SpellingsTopic(const std::vector<SpellingGroup>& groups) {
    std::string lines;
    for (const SpellingGroup& g : groups) {
        for (const std::string& word : g.Words) lines += word + ' ';
        // The blank after the last word becomes the line end: "a" and "b" give "a b\r".
        lines.back() = '\r';
    }
    CompiledTopic t;
    t.Name = "@same";
    t.Number = help::hcSpellings;
    t.Topic = std::make_unique<help::HelpTopic>();
    t.Topic->AppendParagraph(std::make_unique<help::Paragraph>(false, std::string("Написания\r\r"_cp)));
    t.Topic->AppendParagraph(std::make_unique<help::Paragraph>(false, lines));
    return t;
}

}  // namespace hlpc
