#include "help/search_dialog.h"

#include <algorithm>

#include "help/help_commands.h"
#include "text/cp866.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/history.h"
#include "tv/dialogs/input_line.h"
#include "tv/dialogs/label.h"
#include "tv/dialogs/list_box.h"
#include "tv/views/scroll_bar.h"

namespace help {

namespace {

using namespace text::literals;

// The dialog takes the screen but for a margin, down to what its parts need;
// a wider list gives titles and excerpts more room.
constexpr int Margin = 8, MarginRows = 5, MinWidth = 44, MinHeight = 13;
// Far more than a line shows: the line scrolls, and every word counts.
constexpr int QueryLength = 1000;
// The title's share of a list line; then the number of matches, then the excerpt.
constexpr int MinTitleColumns = 26, MaxTitleColumns = 60;

std::size_t TitleColumns(int listWidth) {
    return std::size_t(std::clamp(listWidth * 2 / 5, MinTitleColumns, MaxTitleColumns));
}

// One line of the list: the title, how many matches, the first of them.
std::string ResultLine(const SearchResult& r, std::size_t titleColumns) {
    std::string line = r.Title.substr(0, titleColumns);
    line.resize(titleColumns, ' ');
    std::string count = std::to_string(r.Matches.size());
    if (count.size() < 4) count.insert(0, 4 - count.size(), ' ');
    return line + count + "  " + r.Excerpt;
}

// Keeps only the words that opened a topic: leaving the line records nothing,
// the dialog records the words when a topic is chosen.
class QueryHistory : public tv::THistory {
public:
    using tv::THistory::THistory;
    void HandleEvent(tv::TEvent& event) override {
        if (event.what == tv::evBroadcast && event.message.command == tv::cmReleasedFocus) return;
        tv::THistory::HandleEvent(event);
    }
};

class SearchDialog : public tv::TDialog {
public:
    SearchDialog(const ReferenceSearch& search, const SearchState& state, tv::TPoint size)
        : tv::TDialog(tv::TRect(0, 0, size.X, size.Y), "Поиск в справочнике"_cp), search_(search) {
        Options |= tv::ofCentered;
        const int width = size.X, height = size.Y;
        HelpCtx = hcSearchReference;
        query_ = new tv::TInputLine(tv::TRect(3, 3, width - 6, 4), QueryLength);
        Insert(query_);
        Insert(new tv::TLabel(tv::TRect(2, 2, 20, 3), "~С~лова для поиска"_cp, query_));
        Insert(new QueryHistory(tv::TRect(width - 6, 3, width - 3, 4), query_, SearchHistoryId));
        auto* bar = new tv::TScrollBar(tv::TRect(width - 4, 6, width - 3, height - 4));
        Insert(bar);
        list_ = new tv::TListBox(tv::TRect(3, 6, width - 4, height - 4), 1, bar);
        Insert(list_);
        Insert(new tv::TLabel(tv::TRect(2, 5, 20, 6), "~Н~айденные темы"_cp, list_));
        Insert(new tv::TButton(tv::TRect(width / 2 - 13, height - 3, width / 2 - 1, height - 1),
                               "~П~ерейти"_cp, tv::cmOK, tv::bfDefault));
        Insert(new tv::TButton(tv::TRect(width / 2 + 1, height - 3, width / 2 + 13, height - 1),
                               "Отмена"_cp, tv::cmCancel, tv::bfNormal));
        query_->SetText(state.Query);
        results_ = state.Results;
        shownQuery_ = state.Query;
        ShowResults();
        if (!results_.empty()) list_->FocusItemNum(int(std::min(state.Result, results_.size() - 1)));
        query_->Select();
    }

    void HandleEvent(tv::TEvent& event) override {
        // The base class goes first: it passes the key to the input line, so the comparison below
        // already sees the new words.
        tv::TDialog::HandleEvent(event);
        if (event.what == tv::evBroadcast && event.message.command == tv::cmListItemSelected &&
            event.message.infoPtr == list_) {
            EndModal(tv::cmOK);
            ClearEvent(event);
        }
        // The results follow the words as they are typed or taken from the history.
        if (query_->Data != shownQuery_) {
            shownQuery_ = query_->Data;
            results_ = search_.Find(shownQuery_);
            ShowResults();
        }
    }

    // Going to a topic needs a result to go to.
    bool Valid(uint16_t command) override {
        // TakeResult relies on this refusal: after cmOK there is at least one result.
        return (command != tv::cmOK || !results_.empty()) && tv::TDialog::Valid(command);
    }

    // Call once, after the dialog has ended with cmOK and while its views still exist: the
    // broadcast reaches the history view, and the results are moved out. An empty list would give
    // clamp an upper bound of -1, below its lower one.
    void TakeResult(SearchState& state) {
        Message(this, tv::evBroadcast, tv::cmRecordHistory, nullptr);
        state.Query = shownQuery_;
        state.Results = std::move(results_);
        state.Result = std::size_t(std::clamp(list_->Focused, 0, int(state.Results.size()) - 1));
        state.Match = 0;
        state.Shown = true;
    }

private:
    void ShowResults() {
        std::vector<std::string> lines;
        lines.reserve(results_.size());
        const std::size_t titleColumns = TitleColumns(list_->Size.X);
        for (const SearchResult& r : results_) lines.push_back(ResultLine(r, titleColumns));
        list_->NewList(std::move(lines));
    }

    // Held by reference, so the search must outlive the dialog.
    const ReferenceSearch& search_;
    tv::TInputLine* query_ = nullptr;
    tv::TListBox* list_ = nullptr;
    // The words that results_ answers; the two change together.
    std::string shownQuery_;
    std::vector<SearchResult> results_;
};

}  // namespace

bool RunSearchDialog(const ReferenceSearch& search, SearchState& state) {
    tv::TProgram& app = *tv::TProgram::Application;
    const tv::TPoint screen = app.Size;
    const tv::TPoint size{std::max(screen.X - Margin, MinWidth), std::max(screen.Y - MarginRows, MinHeight)};
    auto* dialog = new SearchDialog(search, state, size);
    std::unique_ptr<tv::TView> valid(app.ValidView(dialog));
    if (!valid) return false;
    const bool chosen = app.ExecView(dialog) == tv::cmOK;
    if (chosen) dialog->TakeResult(state);
    return chosen;
}

}  // namespace help
