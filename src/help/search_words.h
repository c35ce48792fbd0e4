// How the search cuts text into words. A word is letters and digits, with a
// hyphen, colon or slash inside it (SEEN-BY, 2:5020/9999); everything else
// separates words. Texts given here are folded CP866 (text::SearchFolded).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace help {

// Stands in a query for a character no topic can hold (é, €): a word with
// it matches nothing.
constexpr char ForeignMark = char(0xFE);

struct TextWord {
    int Position = 0;  // from 0, in the text given
    int Length = 0;
};

std::vector<TextWord> WordsOf(std::string_view folded);

// A query, as an input line holds it (CP866 with placeholders for what
// CP866 lacks): its words and quoted phrases, each a run of words that must
// stand next to each other in that order; a lone word is a phrase of one.
// Quotation marks CP866 lacks («») quote too, its other punctuation (— …)
// separates, and any other such character makes a word no topic holds.
using QueryPhrase = std::vector<std::string>;
std::vector<QueryPhrase> QueryPhrases(std::string_view query);

}  // namespace help
