// Full-text search over the whole reference. Every topic is read once, when
// the search is built, and kept folded in memory; a query is a few words,
// each of which must begin a word of the topic ("нодлист" finds "нодлиста"),
// with case ignored and Ё taken as Е.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_file.h"

namespace help {

// One found word: a place in the topic's whole text (HelpTopic::WholeText).
struct SearchMatch {
    int Position = 0;  // from 0
    int Length = 0;
    friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};

struct SearchResult {
    uint16_t Context = 0;
    std::string Title;                  // CP866, the topic's first line
    std::vector<SearchMatch> Matches;   // in text order, never empty
    std::string Excerpt;                // the first match with a few words around it, on one line
};

// The words of a query, folded: what separates them is blanks.
std::vector<std::string> QueryWords(std::string_view query);

class ReferenceSearch {
public:
    // Reads every topic that the file's index names, but the picture topic.
    // A topic that can't be read whole is left out.
    explicit ReferenceSearch(HelpFile& file);

    // The topics holding every word of the query, best first: those with
    // more of the words in their title, then those with more matches.
    std::vector<SearchResult> Find(std::string_view query) const;
    std::size_t TopicCount() const { return topics_.size(); }

private:
    struct IndexedTopic {
        uint16_t Context = 0;
        std::string Title;
        int TitleEnd = 0;  // where the title's line ends in Text
        std::string Text;
        std::string Folded;  // Text folded for comparing, of the same length
        std::string FoldedTitle;
    };

    std::vector<IndexedTopic> topics_;
};

}  // namespace help
