#include "help/search_words.h"

#include "text/cp866.h"
#include "text/search_fold.h"
#include "tv/model/editor_text.h"

namespace help {

namespace {

bool IsLetterOrDigit(char c) { return text::IsWordChar866(uint8_t(c)) || c == ForeignMark; }
bool IsInnerMark(char c) { return c == '-' || c == ':' || c == '/'; }

// The end of the word that starts at `from`.
std::size_t WordEnd(std::string_view s, std::size_t from) {
    std::size_t end = from;
    while (end < s.size()) {
        if (IsLetterOrDigit(s[end])) {
            ++end;
        } else if (IsInnerMark(s[end]) && end + 1 < s.size() && IsLetterOrDigit(s[end + 1])) {
            end += 2;
        } else {
            break;
        }
    }
    return end;
}

void AppendWords(std::string_view s, std::vector<TextWord>& words) {
    std::size_t i = 0;
    while (i < s.size()) {
        if (!IsLetterOrDigit(s[i])) {
            ++i;
            continue;
        }
        const std::size_t end = WordEnd(s, i);
        words.push_back({int(i), int(end - i)});
        i = end;
    }
}

bool IsQuotationMark(char32_t cp) {
    return cp == U'«' || cp == U'»' || (cp >= 0x2018 && cp <= 0x201F) || cp == 0x2039 || cp == 0x203A;
}

// General punctuation (dashes, ellipsis, spaces), Latin-1's inverted marks and №.
bool IsPunctuation(char32_t cp) {
    return (cp >= 0x2000 && cp <= 0x206F) || cp == 0xA1 || cp == 0xBF || cp == 0xA7 || cp == 0xB6 || cp == 0x2116 ||
           (cp >= 0x3000 && cp <= 0x3003);
}

// A placeholder (a character CP866 lacks) as the search reads it: a
// quotation mark as '"', punctuation as a blank, anything else as a word
// that no topic holds.
std::string WithoutPlaceholders(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = tv::editor_text::NextCharacter(text, i);
        if (text[i] != tv::editor_text::Mark) {
            out.append(text.substr(i, next - i));
        } else {
            const char32_t cp = tv::editor_text::PlaceholderCharacter(text.substr(i, next - i));
            out += IsQuotationMark(cp) ? '"' : IsPunctuation(cp) ? ' ' : ForeignMark;
        }
        i = next;
    }
    return out;
}

}  // namespace

std::vector<TextWord> WordsOf(std::string_view folded) {
    std::vector<TextWord> words;
    AppendWords(folded, words);
    return words;
}

std::vector<QueryPhrase> QueryPhrases(std::string_view query) {
    const std::string folded = text::SearchFolded(WithoutPlaceholders(query));
    std::vector<QueryPhrase> phrases;
    // Quotes alternate: what stands between an opening and a closing one is a phrase.
    bool quoted = false;
    std::size_t from = 0;
    while (from <= folded.size()) {
        const std::size_t quote = std::min(folded.find('"', from), folded.size());
        const std::string_view part = std::string_view(folded).substr(from, quote - from);
        std::vector<TextWord> words;
        AppendWords(part, words);
        if (quoted && !words.empty()) phrases.emplace_back();
        for (const TextWord& w : words) {
            if (!quoted) phrases.emplace_back();
            phrases.back().emplace_back(part.substr(std::size_t(w.Position), std::size_t(w.Length)));
        }
        quoted = !quoted;
        from = quote + 1;
    }
    return phrases;
}

}  // namespace help
