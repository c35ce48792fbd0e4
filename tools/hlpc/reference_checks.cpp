/*
 * Judges the compiled topics as a whole and gathers figures about them. Reachability is a graph
 * walk from topic 0, done twice, with and without index lines, to tell topics found only through
 * the index from those not found at all. Word counts read the paragraphs' text, while line counts
 * first lay each topic out at the width of the normal window.
 */
#include "hlpc/reference_checks.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "hlpc/source_parser.h"

namespace hlpc {
namespace {

std::string ContextName(uint16_t c) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%u (0x%04X)", unsigned(c), unsigned(c));
    return buf;
}

// Topics reachable from topic 0, following the written links and, when
// withIndex, the lines of @index too.
std::set<uint16_t> Reachable(const std::map<uint16_t, const CompiledTopic*>& byNumber, bool withIndex) {
    std::set<uint16_t> seen;
    std::vector<uint16_t> todo;
    // Without a topic 0 the result is empty, and every topic is then reported as unreachable.
    if (byNumber.count(0)) todo.push_back(0);
    while (!todo.empty()) {
        uint16_t c = todo.back();
        todo.pop_back();
        if (!seen.insert(c).second) continue;
        auto it = byNumber.find(c);
        // A target without a topic stays in the result but leads nowhere.
        if (it == byNumber.end()) continue;
        for (uint16_t t : it->second->Links) todo.push_back(t);
        if (withIndex)
            for (uint16_t t : it->second->IndexLinks) todo.push_back(t);
    }
    return seen;
}

// The upper ranges are the Cyrillic letters of CP866; the codes between them, 0xB0 to 0xDF, are
// shading and box-drawing characters.
bool IsLetterOrDigit(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0x80 && c <= 0xAF) || (c >= 0xE0 && c <= 0xF7);
}

int CountWords(const std::string& text) {
    int words = 0;
    bool inWord = false, hasLetter = false;
    // The added space closes a word that ends the text.
    for (char ch : text + ' ') {
        auto c = static_cast<unsigned char>(ch);
        // 0xFF is the no-break space that joins the words of a shown text, so "File menu" in a
        // cross-reference counts as two words.
        bool separator = c == ' ' || c == '\r' || c == '\n' || c == 0xFF;
        if (!separator) {
            inWord = true;
            hasLetter = hasLetter || IsLetterOrDigit(c);
        } else if (inWord) {
            // A run without a letter or digit is no word: "See - F5" counts 2, not 3.
            words += hasLetter ? 1 : 0;
            inWord = hasLetter = false;
        }
    }
    return words;
}

}  // namespace

void CheckReference(const std::vector<CompiledTopic>& topics, const std::set<uint16_t>& required, bool lenient,
                    Diagnostics& diag) {
    std::map<uint16_t, const CompiledTopic*> byNumber;
    // Should two topics have the same number, emplace keeps the first.
    for (const CompiledTopic& t : topics) byNumber.emplace(t.Number, &t);

    if (!byNumber.count(0)) diag.Problem(lenient, {}, "no topic with number 0 (the contents)");
    std::set<uint16_t> reachable = Reachable(byNumber, true);
    std::set<uint16_t> reachableByLinks = Reachable(byNumber, false);
    for (const CompiledTopic& t : topics) {
        if (!reachable.count(t.Number))
            diag.Problem(lenient, t.Place, "topic \"" + t.Name + "\" can't be reached from topic 0");
        else if (!reachableByLinks.count(t.Number))
            diag.Warning(t.Place, "topic \"" + t.Name + "\" is reached from topic 0 only through the index");
        if (t.Links.empty() && t.IndexLinks.empty())
            diag.Problem(lenient, t.Place, "topic \"" + t.Name + "\" has no cross-reference leading on");
    }
    for (uint16_t c : required)
        if (!byNumber.count(c))
            diag.Problem(lenient, {}, "the program's help context " + ContextName(c) + " has no topic");
}

ReferenceTotals CountTotals(const std::vector<CompiledTopic>& topics) {
    ReferenceTotals totals;
    for (const CompiledTopic& t : topics) {
        ++totals.Topics;
        totals.CrossRefs += t.Topic->CountCrossRefs();
        for (const help::Paragraph* p = t.Topic->FirstParagraph(); p != nullptr; p = p->Next.get())
            totals.Words += CountWords(p->Text);
    }
    return totals;
}

std::vector<TopicLength> LongestTopics(const std::vector<CompiledTopic>& topics, std::size_t count,
                                       Diagnostics& diag) {
    std::vector<TopicLength> lengths;
    for (const CompiledTopic& t : topics) {
        if (!t.IndexLinks.empty()) continue;  // the alphabetical index is as long as there are topics
        // The topic is held by pointer, so a const vector doesn't prevent this change, and topics
        // keep this width after the call. It must come before CountLines.
        t.Topic->SetWrapWidth(NormalWindowColumns);
        int lines = t.Topic->CountLines();
        // Tested before the list is cut to count, so each overlong topic is warned about, not just
        // those returned.
        if (lines > MaxTopicLines)
            diag.Warning(t.Place, "topic \"" + t.Name + "\" takes " + std::to_string(lines) +
                                      " lines of the normal window; keep it within " +
                                      std::to_string(MaxTopicLines));
        lengths.push_back({t.Name, lines});
    }
    // Topics of equal length keep their order in the reference.
    std::stable_sort(lengths.begin(), lengths.end(),
                     [](const TopicLength& a, const TopicLength& b) { return a.Lines > b.Lines; });
    if (lengths.size() > count) lengths.resize(count);
    return lengths;
}

}  // namespace hlpc
