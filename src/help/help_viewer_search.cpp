// The help viewer's part in searching the reference: F7 asks for words and
// opens the chosen topic at its first match; Shift-F7 goes on from match to
// match and from topic to topic of the results.
#include <algorithm>

#include "help/help_viewer.h"
#include "help/search_dialog.h"

namespace help {

void HelpViewer::AdoptSearch(std::unique_ptr<ReferenceSearch> search, SearchState state) {
    index_ = std::move(search);
    Search = std::move(state);
    Search.Shown = Search.Current() != nullptr;
    RevealMatch();
    DrawView();
}

const SearchMatch* HelpViewer::ShownMatch() const {
    const SearchResult* current = Search.Current();
    if (!Search.Shown || current == nullptr || current->Context != HistoryContext[0] ||
        Search.Match >= current->Matches.size())
        return nullptr;
    return &current->Matches[Search.Match];
}

void HelpViewer::OpenSearch() {
    if (!index_) index_ = std::make_unique<ReferenceSearch>(*RefFile);
    SearchState state = Search;
    if (!RunSearchDialog(*index_, state)) return;
    Search = std::move(state);
    ShowResult(Search.Result);
}

void HelpViewer::ShowResult(std::size_t result, std::size_t match) {
    // Within the topic shown a match is no step to go back over.
    if (Search.Results[result].Context != HistoryContext[0]) StepTo(Search.Results[result].Context);
    Search.Result = result;
    Search.Match = match;
    Search.Shown = true;
    RevealMatch();
}

void HelpViewer::NextMatch() {
    const SearchResult* current = Search.Current();
    if (current == nullptr) return;
    // On from the match last shown, also when the reader went elsewhere meanwhile.
    if (Search.Match + 1 >= current->Matches.size()) {
        ShowResult((Search.Result + 1) % Search.Results.size());
    } else if (ShownMatch() == nullptr) {
        ShowResult(Search.Result, Search.Match + 1);
    } else {
        ++Search.Match;
        RevealMatch();
    }
}

void HelpViewer::RevealMatch() {
    const SearchMatch* match = ShownMatch();
    if (match == nullptr) return;
    const TextPlace place = Topic->LocateText(match->Position);
    // Only a match that lies past the width, in a wide block, scrolls the
    // text sideways; any other brings it back to column 0.
    const int dx = place.Column + match->Length <= Size.X ? 0 : ColumnToReveal(place.Column, match->Length);
    int dy = Delta.Y;
    // A match out of sight comes to the upper third, with what follows it below.
    if (place.Line <= dy || place.Line > dy + Size.Y) dy = place.Line - 1 - Size.Y / 3;
    if (dx != Delta.X || dy != Delta.Y) ScrollTo(std::max(dx, 0), std::max(dy, 0));
}

}  // namespace help
