/*
 * Reduces one folded CP866 word to a stem according to its alphabet. The word is classified,
 * converted to lower-case UTF-8, then given to the Russian or English stemmer; a word that fits
 * neither comes back merely lowered. Both stemmers live as long as the object and keep their
 * result inside, so calls on one object must not overlap.
 */
#include "help/word_stemmer.h"

#include <libstemmer.h>

#include <algorithm>
#include <new>

#include "text/cp866.h"

namespace help {

namespace {

enum class Script { Latin, Cyrillic, Other };

bool IsLatin(uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// CP866 splits its Cyrillic letters around the box-drawing characters at 0xB0 to 0xDF.
bool IsCyrillic(uint8_t c) { return (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF1); }
bool IsInnerMark(uint8_t c) { return c == '-'; }

// A hyphen fits either script, so SEEN-BY is Latin, while the digits of 2:5020 make it Other.
Script ScriptOf(std::string_view word) {
    auto all = [&](bool (*letter)(uint8_t)) {
        return std::all_of(word.begin(), word.end(),
                           [&](char c) { return letter(uint8_t(c)) || IsInnerMark(uint8_t(c)); });
    };
    if (all(IsCyrillic)) return Script::Cyrillic;
    if (all(IsLatin)) return Script::Latin;
    return Script::Other;
}

// The stemmers want lower case; the folded text is upper case.
std::string LowerUtf8(std::string_view folded) {
    std::string utf8;
    for (char c : folded) {
        const uint8_t b = uint8_t(c);
        char32_t cp = text::Cp866ToUnicode(b);
        if (cp >= U'А' && cp <= U'Я')
            cp += 0x20;
        else if (cp >= U'A' && cp <= U'Z')
            cp += 0x20;
        text::AppendUtf8(utf8, cp);
    }
    return utf8;
}

sb_stemmer* NewStemmer(const char* language) {
    sb_stemmer* s = sb_stemmer_new(language, "UTF_8");
    if (s == nullptr) throw std::bad_alloc();  // the library knows both: only memory can fail
    return s;
}

}  // namespace

WordStemmer::WordStemmer() : russian_(NewStemmer("russian")), english_(NewStemmer("english")) {}

WordStemmer::~WordStemmer() {
    sb_stemmer_delete(russian_);
    sb_stemmer_delete(english_);
}

std::string WordStemmer::Stem(std::string_view folded) {
    const Script script = ScriptOf(folded);
    std::string lower = LowerUtf8(folded);
    if (script == Script::Other) return lower;
    sb_stemmer* stemmer = script == Script::Cyrillic ? russian_ : english_;
    const sb_symbol* stem = sb_stemmer_stem(stemmer, reinterpret_cast<const sb_symbol*>(lower.data()),
                                            int(lower.size()));
    // Null means the library ran out of memory; the whole lowered word then serves as the stem.
    if (stem == nullptr) return lower;
    // Copied because the stemmer's next call overwrites its buffer.
    return std::string(reinterpret_cast<const char*>(stem), std::size_t(sb_stemmer_length(stemmer)));
}

}  // namespace help
