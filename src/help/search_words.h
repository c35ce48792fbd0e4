// How the search cuts text into words. A word is letters and digits, with a
// hyphen, colon or slash inside it (SEEN-BY, 2:5020/9999); everything else
// separates words. Texts given here are folded CP866 (text::SearchFolded).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace help {

// Stands in a query for a character no topic can hold (é, €): a word with
// it matches nothing. The input line's own mark for such characters.
constexpr char ForeignMark = char(0xFE);

struct TextWord {
    int Position = 0;  // from 0, in the text given
    int Length = 0;
};

std::vector<TextWord> WordsOf(std::string_view folded);

// A query: its words and quoted phrases, each a run of words that must stand
// next to each other in that order; a lone word is a phrase of one.
using QueryPhrase = std::vector<std::string>;
std::vector<QueryPhrase> QueryPhrases(std::string_view cp866);

// The query line's text from a paste (UTF-8): a character CP866 lacks
// becomes a blank when it is punctuation, a '"' when it is a quotation
// mark, and ForeignMark otherwise.
std::string QueryTextFromUtf8(std::string_view utf8);

}  // namespace help
