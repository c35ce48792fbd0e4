// The scrolling view inside a help window: one topic wrapped to the view's
// width, its cross-references highlighted and one of them selected, and the
// reader's way back through up to 1000 earlier topics.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "help/help_commands.h"
#include "help/help_file.h"
#include "help/help_topic.h"
#include "tv/scroller.h"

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
    // cmClose; other keys are left to the window's scroll bars.
    void HandleEvent(tv::TEvent& event) override;

    // Entry 0 is the newest: the topic shown and the number of the
    // cross-reference through which it was entered from entry 1's topic.
    std::array<uint16_t, HistorySize> HistoryContext{};
    std::array<int16_t, HistorySize> HistoryRef{};
    std::unique_ptr<HelpFile> RefFile;
    std::unique_ptr<HelpTopic> Topic;
    int16_t Selected = 1;  // from 1

private:
    void PushHistory(uint16_t context, int16_t ref);
    void PopHistory(uint16_t& context, int16_t& ref);
    void OpenTopic(uint16_t context);
    void RevealSelection();
    void FollowCrossRef(const CrossRefPlace& place);
    void GoBack();
    void SendKeyToSelf(uint16_t keyCode);
    // The first cross-reference (from 1) under the view's local point, or 0.
    int16_t CrossRefAt(tv::TPoint local);
};

}  // namespace help
