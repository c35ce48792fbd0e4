// The Snowball stemmers of Russian and English: a word's stem, so that every
// form of a word meets every other ("нодлист", "нодлиста", "нодлисте").
#pragma once

#include <string>
#include <string_view>

struct sb_stemmer;

namespace help {

class WordStemmer {
public:
    WordStemmer();
    ~WordStemmer();
    WordStemmer(const WordStemmer&) = delete;
    WordStemmer& operator=(const WordStemmer&) = delete;

    // `folded`: one word of folded CP866. A Cyrillic word gets the Russian
    // stem, a Latin one the English stem; a word of mixed letters or with
    // digits is its own stem. The stem is UTF-8, lower case.
    std::string Stem(std::string_view folded);

private:
    sb_stemmer* russian_;
    sb_stemmer* english_;
};

}  // namespace help
