#include "help/reference_search.h"

#include <algorithm>
#include <limits>
#include <set>

#include "help/help_commands.h"
#include "help/search_words.h"
#include "text/search_fold.h"

namespace help {

namespace {

constexpr std::size_t MaxTitleLength = 255;
// Characters of context on either side of an excerpt's match: after it as
// much as the widest list shows.
constexpr int ExcerptBefore = 24, ExcerptAfter = 160;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || uint8_t(c) == 0xFF; }

std::string TrimmedLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return std::string(line.substr(0, MaxTitleLength));
}

// The first line that is not blank: the compiler puts the title there.
// `end` becomes the position of the line's end.
std::string TitleOf(std::string_view text, int& end) {
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t cr = std::min(text.find('\r', from), text.size());
        std::string line = TrimmedLine(text.substr(from, cr - from));
        end = int(cr);
        if (!line.empty()) return line;
        from = cr + 1;
    }
    end = 0;
    return {};
}

int LettersIn(std::string_view s) {
    return int(std::count_if(s.begin(), s.end(), [](char c) { return text::IsWordChar866(uint8_t(c)); }));
}

// A topic that is mostly cross-references (the contents, the alphabetical
// index) only leads elsewhere: every title it lists is found in its own topic.
bool IsListOfLinks(const HelpTopic& topic, std::string_view text, int titleEnd) {
    int linked = 0;
    for (const CrossRef& ref : topic.RefTable()) {
        const int start = ref.TextOffset - 1;
        if (start > titleEnd && start < int(text.size()))
            linked += LettersIn(text.substr(std::size_t(start), ref.RefLength));
    }
    const int body = LettersIn(text.substr(std::size_t(std::min(titleEnd, int(text.size())))));
    return body > 0 && linked * 3 > body * 2;
}

// The match with a few whole words around it, from `first` on at most and
// from the start of its line, its blanks and line ends made single spaces.
std::string ExcerptAround(std::string_view text, SearchMatch match, int first) {
    const std::size_t lineEnd = text.rfind('\r', std::size_t(std::max(match.Position - 1, 0)));
    if (match.Position > 0 && lineEnd != std::string_view::npos) first = std::max(first, int(lineEnd) + 1);
    int from = std::max(first, match.Position - ExcerptBefore);
    while (from > first && from < match.Position && !IsBlank(text[std::size_t(from - 1)])) ++from;
    const int size = int(text.size());
    const int matchEnd = match.Position + match.Length;
    int to = std::min(size, matchEnd + ExcerptAfter);
    while (to < size && to > matchEnd && !IsBlank(text[std::size_t(to)])) --to;
    std::string excerpt;
    bool blank = false;
    for (int i = from; i < to; ++i) {
        const char c = text[std::size_t(i)];
        if (IsBlank(c)) {
            blank = true;
            continue;
        }
        if (blank && !excerpt.empty()) excerpt += ' ';
        blank = false;
        excerpt += c;
    }
    return excerpt;
}

// Where a phrase stands in a topic: its first word's number and whether
// every word is in the very form asked.
struct Occurrence {
    int Word = 0;
    bool Exact = false;
};

// The fewest words from the first to the last of a run that holds an
// occurrence of every phrase; 0 for a single phrase.
int Closeness(const std::vector<std::vector<Occurrence>>& byPhrase) {
    if (byPhrase.size() < 2) return 0;
    std::vector<std::pair<int, std::size_t>> all;  // word, phrase
    for (std::size_t p = 0; p < byPhrase.size(); ++p)
        for (const Occurrence& o : byPhrase[p]) all.emplace_back(o.Word, p);
    std::sort(all.begin(), all.end());
    std::vector<int> inWindow(byPhrase.size(), 0);
    std::size_t covered = 0, left = 0;
    int best = std::numeric_limits<int>::max();
    for (const auto& [word, phrase] : all) {
        if (inWindow[phrase]++ == 0) ++covered;
        while (covered == byPhrase.size()) {
            best = std::min(best, word - all[left].first);
            if (--inWindow[all[left].second] == 0) --covered;
            ++left;
        }
    }
    return best;
}

}  // namespace

ReferenceSearch::ReferenceSearch(HelpFile& file) {
    const HelpIndex& index = *file.TopicIndex;
    std::set<int32_t> seen;  // several contexts may name one topic
    for (std::size_t slot = 0; slot < index.EntryCount && slot < index.ContextNumbers.size(); ++slot) {
        const uint16_t context = index.ContextNumbers[slot];
        const int32_t position = index.TopicPosition(context);
        // The picture topic only runs its picture and sends the reader back:
        // its text is never there to read at a match.
        if (context == hcPicture || position <= 0 || !seen.insert(position).second) continue;
        std::unique_ptr<HelpTopic> topic = file.ReadTopic(context);
        if (file.FileStream->Status != tv::stOk) continue;  // damaged: cut short or no topic there
        IndexedTopic t;
        t.Context = context;
        t.Text = topic->WholeText();
        t.Title = TitleOf(t.Text, t.TitleEnd);
        const std::string folded = text::SearchFolded(t.Text);
        if (context == hcSpellings) {
            LearnSpellings(std::string_view(folded).substr(std::size_t(t.TitleEnd)));
            continue;
        }
        if (IsListOfLinks(*topic, t.Text, t.TitleEnd)) continue;
        for (const TextWord& w : WordsOf(folded)) {
            const int known = Know(std::string_view(folded).substr(std::size_t(w.Position), std::size_t(w.Length)));
            t.Words.push_back({w.Position, w.Length, known});
            if (w.Position < t.TitleEnd) ++t.TitleWords;
        }
        topics_.push_back(std::move(t));
    }
    // The spellings may come after topics that use them.
    for (KnownWord& k : known_) {
        const auto group = spellingOfStem_.find(k.Stem);
        if (group != spellingOfStem_.end()) k.Spelling = group->second;
    }
}

// One group a line, its words separated by blanks.
void ReferenceSearch::LearnSpellings(std::string_view folded) {
    int group = 0;
    for (std::size_t from = 0; from < folded.size();) {
        const std::size_t end = std::min(folded.find('\r', from), folded.size());
        const std::string_view line = folded.substr(from, end - from);
        const std::vector<TextWord> words = WordsOf(line);
        for (const TextWord& w : words)
            spellingOfStem_.emplace(stemmer_.Stem(line.substr(std::size_t(w.Position), std::size_t(w.Length))), group);
        if (!words.empty()) ++group;
        from = end + 1;
    }
}

int ReferenceSearch::Know(std::string_view folded) {
    const auto [it, added] = knownIds_.try_emplace(std::string(folded), int(known_.size()));
    if (added) known_.push_back({it->first, stemmer_.Stem(folded), -1});
    return it->second;
}

std::vector<uint8_t> ReferenceSearch::Grades(const std::string& word) const {
    std::vector<uint8_t> grades(known_.size(), 0);
    if (word.find(ForeignMark) != std::string::npos) return grades;  // no topic holds it
    const std::string stem = stemmer_.Stem(word);
    const auto group = spellingOfStem_.find(stem);
    const int spelling = group != spellingOfStem_.end() ? group->second : -1;
    for (std::size_t i = 0; i < known_.size(); ++i) {
        const KnownWord& k = known_[i];
        if (k.Folded == word)
            grades[i] = 2;
        else if (k.Stem == stem || (spelling >= 0 && k.Spelling == spelling) || k.Folded.starts_with(word))
            grades[i] = 1;
    }
    return grades;
}

std::vector<SearchResult> ReferenceSearch::Find(std::string_view query) const {
    const std::vector<QueryPhrase> phrases = QueryPhrases(query);
    if (phrases.empty()) return {};
    std::vector<std::vector<std::vector<uint8_t>>> grades;  // phrase, word, known word
    for (const QueryPhrase& phrase : phrases) {
        grades.emplace_back();
        for (const std::string& word : phrase) grades.back().push_back(Grades(word));
    }
    struct Ranked {
        SearchResult result;
        int titlePhrases = 0;
        int closeness = 0;
        int exact = 0;
        std::size_t order = 0;  // the index's order breaks ties
    };
    std::vector<Ranked> ranked;
    std::vector<std::vector<Occurrence>> byPhrase(phrases.size());
    for (const IndexedTopic& t : topics_) {
        Ranked r;
        bool all = true;
        for (std::size_t p = 0; p < phrases.size() && all; ++p) {
            const auto& phraseGrades = grades[p];
            const int n = int(phraseGrades.size());
            std::vector<Occurrence>& found = byPhrase[p];
            found.clear();
            for (int first = 0; first + n <= int(t.Words.size()); ++first) {
                bool exact = true, there = true;
                for (int k = 0; k < n && there; ++k) {
                    const uint8_t g = phraseGrades[std::size_t(k)][std::size_t(t.Words[std::size_t(first + k)].Known)];
                    there = g != 0;
                    exact = exact && g == 2;
                }
                if (there) found.push_back({first, exact});
            }
            all = !found.empty();
            if (!all) break;
            if (found.front().Word < t.TitleWords) ++r.titlePhrases;
            for (const Occurrence& o : found) {
                const PlacedWord& from = t.Words[std::size_t(o.Word)];
                const PlacedWord& to = t.Words[std::size_t(o.Word + n - 1)];
                r.result.Matches.push_back({from.Position, to.Position + to.Length - from.Position});
                r.exact += o.Exact ? 1 : 0;
            }
        }
        if (!all) continue;
        r.closeness = Closeness(byPhrase);
        // One match per place: where two phrases begin at the same place, the longer.
        std::vector<SearchMatch>& m = r.result.Matches;
        std::sort(m.begin(), m.end(), [](const SearchMatch& a, const SearchMatch& b) {
            return a.Position != b.Position ? a.Position < b.Position : a.Length > b.Length;
        });
        m.erase(std::unique(m.begin(), m.end(),
                            [](const SearchMatch& a, const SearchMatch& b) { return a.Position == b.Position; }),
                m.end());
        r.result.Context = t.Context;
        r.result.Title = t.Title;
        // The title is in the list already: the excerpt shows the text below it where it can.
        const auto body = std::find_if(m.begin(), m.end(),
                                       [&](const SearchMatch& x) { return x.Position > t.TitleEnd; });
        r.result.Excerpt = body != m.end() ? ExcerptAround(t.Text, *body, t.TitleEnd + 1)
                                           : ExcerptAround(t.Text, m.front(), 0);
        r.order = ranked.size();
        ranked.push_back(std::move(r));
    }
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.titlePhrases != b.titlePhrases) return a.titlePhrases > b.titlePhrases;
        if (a.closeness != b.closeness) return a.closeness < b.closeness;
        if (a.exact != b.exact) return a.exact > b.exact;
        if (a.result.Matches.size() != b.result.Matches.size())
            return a.result.Matches.size() > b.result.Matches.size();
        return a.order < b.order;
    });
    std::vector<SearchResult> results;
    results.reserve(ranked.size());
    for (Ranked& r : ranked) results.push_back(std::move(r.result));
    return results;
}

}  // namespace help
