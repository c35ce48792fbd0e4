// Full-text search over the whole reference. Every topic is read once, when
// the search is built, and kept in memory as its words. A query word finds
// a word of the same stem (Snowball, Russian and English), one the
// reference spells the same (FidoNet, Фидонет), or one it begins (for a word
// still being typed); case is ignored and Ё taken as Е. Quoted words form a
// phrase that must stand in that order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "help/help_file.h"
#include "help/word_stemmer.h"

namespace help {

// One found word or phrase: a place in the topic's whole text (HelpTopic::WholeText).
struct SearchMatch {
    int Position = 0;  // from 0
    int Length = 0;
    friend bool operator==(const SearchMatch&, const SearchMatch&) = default;
};

struct SearchResult {
    uint16_t Context = 0;
    std::string Title;                 // CP866, the topic's first line
    std::vector<SearchMatch> Matches;  // in text order, never empty
    std::string Excerpt;               // the first match with a few words around it, on one line
};

class ReferenceSearch {
public:
    // Reads every topic that the file's index names, but the picture topic,
    // the topics that are lists of cross-references (the contents, the
    // alphabetical index) and the spellings, which it learns. A topic that
    // can't be read whole is left out.
    explicit ReferenceSearch(HelpFile& file);

    // The topics holding every word and phrase of the query, best first: more
    // of them in the title, then the closest together, then more matches of
    // the very form asked, then more matches.
    std::vector<SearchResult> Find(std::string_view query) const;
    std::size_t TopicCount() const { return topics_.size(); }

private:
    struct KnownWord {
        std::string Folded;
        std::string Stem;
        int Spelling = -1;  // the group of equal spellings, if any
    };
    struct PlacedWord {
        int Position = 0;
        int Length = 0;
        int Known = 0;  // into known_
    };
    struct IndexedTopic {
        uint16_t Context = 0;
        std::string Title;
        int TitleEnd = 0;    // where the title's line ends in Text
        int TitleWords = 0;  // the first words of Words are the title's
        std::string Text;
        std::vector<PlacedWord> Words;
    };

    void LearnSpellings(std::string_view folded);
    int Know(std::string_view folded);
    // For each known word: 0 when `word` doesn't find it, 1 when it finds
    // another form, 2 when it is the very form.
    std::vector<uint8_t> Grades(const std::string& word) const;

    mutable WordStemmer stemmer_;
    std::vector<KnownWord> known_;
    std::unordered_map<std::string, int> knownIds_;
    std::unordered_map<std::string, int> spellingOfStem_;
    std::vector<IndexedTopic> topics_;
};

}  // namespace help
