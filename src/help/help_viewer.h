// The scrolling view inside a help window: one topic wrapped to the view's
// width, its cross-references highlighted and one of them selected, and the
// reader's way back through up to 1000 earlier topics.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "help/help_commands.h"
#include "help/help_file.h"
#include "help/help_topic.h"
#include "help/reference_search.h"
#include "help/search_state.h"
#include "tv/views/scroller.h"

namespace help {

// The picture that the picture topic shows.
constexpr std::string_view HelpPictureFile = "marvolin.nbr";

// How a picture is shown: the shell runs the external picture viewer and
// returns with the screen restored. The help system itself cannot start
// programs, so until the shell installs this, showing a picture does nothing.
using PictureShower = std::function<void(std::string_view pictureFile)>;
void SetPictureShower(PictureShower shower);

class HelpViewer : public tv::TScroller {
public:
    static constexpr int HistorySize = 1000;
    // Lines are never wider than this, so that is the horizontal extent.
    static constexpr int TextWidthLimit = 78;

    // Takes the reference file; shows the topic of `context`.
    HelpViewer(const tv::TRect& bounds, tv::TScrollBar* hScrollBar, tv::TScrollBar* vScrollBar,
               std::unique_ptr<HelpFile> file, uint16_t context);
    ~HelpViewer() override;

    void ChangeBounds(const tv::TRect& bounds) override;  // rewraps to the new width
    void Draw() override;
    const tv::TPalette* GetPalette() const override;  // text, cross-reference, selected cross-reference
    // Tab, Shift-Tab, Enter, Esc, clicks on cross-references, cmHelpBack and
    // cmClose; beyond those Alt-F2 (forward), F7 and Shift-F7 (search),
    // typed letters (type-ahead), drags and Ctrl-Ins (copying), Ctrl-PgUp and
    // Ctrl-Home (the topic's top left). Other keys
    // are left to the window's scroll bars.
    void HandleEvent(tv::TEvent& event) override;

    // Takes a search run before the window opened, whose current result is
    // the topic shown, and shows its current match.
    void AdoptSearch(std::unique_ptr<ReferenceSearch> search, SearchState state);

    // Entry 0 is the newest: the topic shown and the number of the
    // cross-reference through which it was entered from entry 1's topic.
    std::array<uint16_t, HistorySize> HistoryContext{};
    std::array<int16_t, HistorySize> HistoryRef{};
    std::unique_ptr<HelpFile> RefFile;
    std::unique_ptr<HelpTopic> Topic;
    int16_t Selected = 1;  // from 1

    // Where Alt-F1 went back from, newest last: the topic, the number of the
    // cross-reference it was entered by, and the one that was selected in it.
    struct ForwardStep {
        uint16_t Context = 0;
        int16_t EnteredBy = 0;
        int16_t Selected = 1;
    };
    std::vector<ForwardStep> Forward;
    // Text selected for copying: positions in the topic's whole text; empty
    // when they are equal.
    int SelectionStart = 0, SelectionEnd = 0;
    SearchState Search;

private:
    std::unique_ptr<ReferenceSearch> index_;  // built at the first search
    std::string typed_;                       // type-ahead letters, folded
    uint64_t typedAtMs_ = 0;
    bool recordForward_ = true;               // not while the picture topic sends the reader back

    void PushHistory(uint16_t context, int16_t ref);
    void PopHistory(uint16_t& context, int16_t& ref);
    void OpenTopic(uint16_t context);
    void RevealSelection();
    // Delta.X that brings `length` columns from `column` into view.
    int ColumnToReveal(int column, int length) const;
    void FollowCrossRef(const CrossRefPlace& place);
    // A step into `context` the reader chose: recorded for Back, and the
    // topics Back went through are forgotten.
    void StepTo(uint16_t context);
    void GoBack();
    void GoForward();
    bool HandleReaderKey(const tv::KeyDownEvent& key);  // true when it used the key
    void PaintExtras(tv::TDrawBuffer& b, int line, int width);
    uint8_t MatchAttribute() const;  // the shown match's look

    // Type-ahead: the typed letters select a cross-reference by its beginning.
    bool TypeAhead(uint8_t ch);
    int16_t CrossRefBeginningWith(std::string_view folded, int16_t first);

    // Search: the dialog, the next match, scrolling a match into view.
    void OpenSearch();
    void ShowResult(std::size_t result, std::size_t match = 0);
    void NextMatch();
    void RevealMatch();
    const SearchMatch* ShownMatch() const;  // nullptr when none is

    // Copying: a drag selects text, Ctrl-Ins copies it or the whole topic.
    bool SelectByDragging(tv::TEvent& event);
    int TextPositionAt(tv::TPoint local);
    void CopyText();
    void ClearSelection();

    void SendKeyToSelf(uint16_t keyCode);
    // The first cross-reference (from 1) under the view's local point, or 0.
    int16_t CrossRefAt(tv::TPoint local);
};

}  // namespace help
