// The application with a small reference file of its own in the current
// directory, and ways to reach the help window while it runs.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "../unit/help/help_file_fixture.h"
#include "app_screen.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "tv/views/window.h"

namespace screen_test {

using HelpTopics = std::map<uint16_t, std::unique_ptr<help::HelpTopic>>;

// Where the parts of a help window of the initial size lie on an 80 x 25
// screen: the window is centred, the text starts two columns and one row
// inside its frame.
constexpr tv::TRect HelpWindowBounds(15, 3, 65, 21);
constexpr int TextX = 17, TextY = 4, TextWidth = 46, TextHeight = 16;

class HelpScreen : public AppScreen {
protected:
    // Writes MARVOLIN.HLP here, where the program looks first.
    static void WriteReference(const HelpTopics& topics);

    // The reference most tests read:
    //   0    "Contents", then "See Alpha, Beta and Picture." with the three
    //        words leading to 10, 20 and 261;
    //   10   "Alpha", then "Back to Contents." leading to 0;
    //   20   40 lines "Beta line NN"; the word "line" on lines 2, 10 and 30
    //        leads to 10;
    //   40   one wrapping paragraph "word01 word02 ... word60";
    //   261  "Picture";
    //   and "Topic N" for the contexts 3, 5, 7, 23, 29 and 302.
    static void WriteStandardReference();

    // The help window while it runs (in run() callbacks), else null.
    help::HelpWindow* Window();
    help::HelpViewer* Viewer();
    // How many help windows the application holds.
    int HelpWindows();

    // Puts a window with the help context in front on the desktop, so that
    // F1 opens that topic.
    static tv::TWindow* InsertWindowWithContext(shell::MarvolinApp& app, uint16_t context);

    // The text of row `row` (from 0) of the help text area at the window's
    // initial place.
    std::string TextRow(int row) const { return Text(TextX, TextY + row, TextWidth); }
};

inline std::string Trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// Columns of the three words of the contents' references on its third line.
constexpr int AlphaColumn = 4, BetaColumn = 11, PictureColumn = 20;

}  // namespace screen_test
