#include "help/reference_search.h"

#include <algorithm>
#include <set>

#include "help/help_commands.h"
#include "text/search_fold.h"

namespace help {

namespace {

constexpr std::size_t MaxTitleLength = 255;
// Characters of context on either side of an excerpt's match.
constexpr int ExcerptBefore = 24, ExcerptAfter = 48;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || uint8_t(c) == 0xFF; }

bool IsWordChar(char c) { return text::IsWordChar866(uint8_t(c)); }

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

// Every place where `word` begins a word of `folded`.
std::vector<SearchMatch> WordStarts(std::string_view folded, std::string_view word) {
    std::vector<SearchMatch> found;
    for (std::size_t at = folded.find(word); at != std::string_view::npos; at = folded.find(word, at + 1)) {
        if (at == 0 || !IsWordChar(folded[at - 1]) || !IsWordChar(word.front()))
            found.push_back({int(at), int(word.size())});
    }
    return found;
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

}  // namespace

std::vector<std::string> QueryWords(std::string_view query) {
    std::vector<std::string> words;
    const std::string folded = text::SearchFolded(query);
    std::size_t i = 0;
    while (i < folded.size()) {
        while (i < folded.size() && IsBlank(folded[i])) ++i;
        std::size_t end = i;
        while (end < folded.size() && !IsBlank(folded[end])) ++end;
        if (end > i) words.push_back(folded.substr(i, end - i));
        i = end;
    }
    return words;
}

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
        t.Folded = text::SearchFolded(t.Text);
        t.FoldedTitle = text::SearchFolded(t.Title);
        topics_.push_back(std::move(t));
    }
}

std::vector<SearchResult> ReferenceSearch::Find(std::string_view query) const {
    const std::vector<std::string> words = QueryWords(query);
    if (words.empty()) return {};
    struct Ranked {
        SearchResult result;
        int titleWords = 0;
        std::size_t order = 0;  // the index's order breaks ties
    };
    std::vector<Ranked> ranked;
    for (const IndexedTopic& t : topics_) {
        Ranked r;
        bool all = true;
        for (const std::string& word : words) {
            std::vector<SearchMatch> found = WordStarts(t.Folded, word);
            if (found.empty()) {
                all = false;
                break;
            }
            r.result.Matches.insert(r.result.Matches.end(), found.begin(), found.end());
            if (!WordStarts(t.FoldedTitle, word).empty()) ++r.titleWords;
        }
        if (!all) continue;
        // One match per place: where two words begin at the same place, the longer.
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
        if (a.titleWords != b.titleWords) return a.titleWords > b.titleWords;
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
