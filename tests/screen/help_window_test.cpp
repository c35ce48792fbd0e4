// The help window as the reader sees it: its place, size, title and
// colours, the text area, zooming and resizing, and the ways to close it.
#include <string>
#include <vector>

#include "help_screen.h"
#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "tv/base/commands.h"
#include "tv/views/scroll_bar.h"

namespace screen_test {
namespace {

using namespace tv;

// "word01 word02 ..." from the first word on, `count` of them.
std::string Words(int first, int count) {
    std::string out;
    for (int k = first; k < first + count; ++k) {
        if (!out.empty()) out += ' ';
        out += "word" + std::string(k < 10 ? "0" : "") + std::to_string(k);
    }
    return out;
}

TEST_F(HelpScreen, F1OpensACentredWindowTitledHelp) {
    WriteStandardReference();
    Start().key(kbF1).run([&] {
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->GetBounds(), HelpWindowBounds);
        EXPECT_EQ(Text(15 + 22, 3, 6), " Help ");
        EXPECT_EQ(Trimmed(TextRow(0)), "Contents");
        EXPECT_EQ(Trimmed(TextRow(2)), "See Alpha, Beta and Picture.");
        ExpectGolden("help_contents_80x25");
    });
    Run();
}

TEST_F(HelpScreen, TheTextFillsFortySixColumnsBySixteenRows) {
    // 20 lines of 60 characters that don't wrap, each starting with its number.
    std::string text;
    std::vector<std::string> lines;
    for (int k = 1; k <= 20; ++k) {
        std::string line = (k < 10 ? "0" : "") + std::to_string(k);
        while (line.size() < 60) line += char('a' + line.size() % 26);
        lines.push_back(line);
        text += line + "\r";
    }
    HelpTopics topics;
    topics[50] = MakeTopic({{false, text}});
    WriteReference(topics);
    Start().key(kbF1).run([&] {
        for (int row = 0; row < TextHeight; ++row) EXPECT_EQ(TextRow(row), lines[std::size_t(row)].substr(0, 46));
        // One blank column on either side between the frame and the text.
        for (int y = TextY; y < TextY + TextHeight; ++y) {
            EXPECT_EQ(Text(TextX - 1, y, 1), " ");
            EXPECT_EQ(Text(TextX + TextWidth, y, 1), " ");
        }
        // Line 17 is not shown: the frame's bottom row with its scroll bar is.
        EXPECT_EQ(Text(TextX, TextY + TextHeight, 2), "◄■");
    });
    Run([](shell::MarvolinApp& app) { InsertWindowWithContext(app, 50); });
}

struct ModeColours {
    DisplayMode mode;
    uint8_t text, ref, selected, frame, icon, scrollBar;
};

TEST_F(HelpScreen, TextReferencesAndTheSelectionInEachDisplayMode) {
    WriteStandardReference();
    for (ModeColours c : {ModeColours{DisplayMode::Color, 0x30, 0x3E, 0x1E, 0x3F, 0x3A, 0x13},
                          ModeColours{DisplayMode::BlackWhite, 0x07, 0x0F, 0x70, 0x0F, 0x07, 0x70},
                          ModeColours{DisplayMode::Monochrome, 0x07, 0x0F, 0x70, 0x0F, 0x07, 0x70}}) {
        Start().setDisplayMode(c.mode);
        Driver().key(kbF1).run([&] {
            const int y = TextY + 2;  // "See Alpha, Beta and Picture."; Alpha is selected
            EXPECT_EQ(Driver().attrAt(TextX, y), c.text);
            for (int i = 0; i < 5; ++i) EXPECT_EQ(Driver().attrAt(TextX + AlphaColumn + i, y), c.selected);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(Driver().attrAt(TextX + BetaColumn + i, y), c.ref);
            EXPECT_EQ(Driver().attrAt(TextX + BetaColumn + 4, y), c.text);
            EXPECT_EQ(Driver().attrAt(TextX + 30, y), c.text);  // blank beyond the line
            EXPECT_EQ(Driver().attrAt(15, 3), c.frame);
            EXPECT_EQ(Driver().attrAt(18, 3), c.icon);
            EXPECT_EQ(Driver().attrAt(TextX + 5, TextY + TextHeight), c.scrollBar);
        });
        Run();
    }
}

TEST_F(HelpScreen, ZoomingRewrapsToTheWiderText) {
    WriteStandardReference();
    Start().key(kbF1).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), Words(1, 6));
        EXPECT_EQ(Trimmed(TextRow(1)), Words(7, 6));
        EXPECT_EQ(Viewer()->HScrollBar->Max, 78 - 46);
    });
    Driver().key(kbF5).run([&] {
        EXPECT_EQ(Window()->GetBounds(), TRect(0, 0, 80, 25));
        // Now 76 columns: eleven words and the space behind them fit.
        EXPECT_EQ(Trimmed(Text(2, 1, 76)), Words(1, 11));
        EXPECT_EQ(Trimmed(Text(2, 2, 76)), Words(12, 11));
        EXPECT_EQ(Viewer()->HScrollBar->Max, 2);
    });
    Driver().key(kbF5).run([&] {
        EXPECT_EQ(Window()->GetBounds(), HelpWindowBounds);
        EXPECT_EQ(Trimmed(TextRow(0)), Words(1, 6));
    });
    Run([](shell::MarvolinApp& app) { InsertWindowWithContext(app, 40); });
}

TEST_F(HelpScreen, ZoomedOnAWideScreenTheTextCannotScrollSideways) {
    WriteStandardReference();
    Start({82, 25}).key(kbF1).key(kbF5).run([&] {
        EXPECT_EQ(Viewer()->Size.X, 78);
        EXPECT_EQ(Viewer()->HScrollBar->Max, 0);
    });
    Run([](shell::MarvolinApp& app) { InsertWindowWithContext(app, 40); });
}

TEST_F(HelpScreen, ZoomedWiderThanALineTheTextWrapsAtAWordAndLosesNoCharacter) {
    WriteStandardReference();
    // 296 columns of text, more than a line's 255 characters: the 36 words
    // that fit in 255 make the first line, the rest the second.
    Start({300, 30}).key(kbF1).key(kbF5).run([&] {
        EXPECT_EQ(Trimmed(Text(2, 1, 296)), Words(1, 36));
        EXPECT_EQ(Trimmed(Text(2, 2, 296)), Words(37, 24));
    });
    Run([](shell::MarvolinApp& app) { InsertWindowWithContext(app, 40); });
}

TEST_F(HelpScreen, ShrinkingTheWindowRewrapsToTheNarrowerText) {
    WriteStandardReference();
    // The resize corner, dragged 10 columns left and 6 rows up.
    const TPoint corner{HelpWindowBounds.B.X - 1, HelpWindowBounds.B.Y - 1};
    const TPoint to{corner.X - 10, corner.Y - 6};
    Start().key(kbF1).run([&] { EXPECT_EQ(Viewer()->VScrollBar->Max, 0); });
    Driver().mouseDown(corner).mouseMove(to, mbLeftButton).mouseUp(to);
    Driver().run([&] {
        EXPECT_EQ(Window()->Size, TPoint({40, 12}));
        EXPECT_EQ(Viewer()->Size, TPoint({36, 10}));
        EXPECT_EQ(Text(TextX, TextY, 36), Words(1, 5) + "  ");
        EXPECT_EQ(Text(TextX + 37, TextY, 1), "▲");  // behind the blank column
        // 60 words make 12 lines at 36 columns, two more than the 10 rows.
        EXPECT_EQ(Viewer()->VScrollBar->Max, 2);
    });
    Run([](shell::MarvolinApp& app) { InsertWindowWithContext(app, 40); });
}

TEST_F(HelpScreen, ATerminalShrunkToOneCellAndBackKeepsTheHelpWindowWorking) {
    WriteStandardReference();
    Start().key(kbF1).resize({1, 1}).key(kbTab).resize({80, 25}).key(kbTab).run([&] {
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Viewer()->Selected, 3);
        EXPECT_EQ(Trimmed(Text(Window()->Origin.X + 2, Window()->Origin.Y + 1, 20)), "Contents");
    });
    Run();
}

// A window centred on a desktop smaller than itself starts at the desktop's
// corner: a negative origin hid its frame and text, and growing the screen
// scaled it further out of sight.
TEST_F(HelpScreen, OpenedOnATinyScreenTheWindowShowsItsTextAlsoWhenTheScreenGrows) {
    WriteStandardReference();
    Start({30, 10}).key(kbF1).run([&] {
        EXPECT_EQ(Text(0, 0, 5), "╔═[■]");
        EXPECT_EQ(Text(2, 1, 8), "Contents");
    });
    Driver().resize({100, 40}).run([&] {
        EXPECT_EQ(Window()->Origin, TPoint(0, 0));
        const TPoint text = Window()->Origin + TPoint{2, 1};
        EXPECT_EQ(Text(text.X, text.Y, 8), "Contents");
        EXPECT_EQ(Trimmed(Text(text.X, text.Y + 2, 40)), "See Alpha, Beta and Picture.");
    });
    Run();
}

TEST_F(HelpScreen, EscAltF3AndTheCloseIconEndHelp) {
    WriteStandardReference();
    const std::vector<std::function<void(HeadlessDriver&)>> closers = {
        [](HeadlessDriver& d) { d.key(kbEsc); },
        [](HeadlessDriver& d) { d.key(kbAltF3); },
        [](HeadlessDriver& d) { d.mouseDown({18, 3}).mouseUp({18, 3}); },
    };
    for (std::size_t i = 0; i < closers.size(); ++i) {
        Start().key(kbF1).run([&] { ASSERT_NE(Window(), nullptr); });
        closers[i](Driver());
        Driver().run([&] {
            EXPECT_EQ(Window(), nullptr) << i;
            EXPECT_FALSE(shell::HelpRunning);
            EXPECT_FALSE(TView::CommandEnabled(shell::cmHelpBack));
            EXPECT_EQ(Text(15, 3, 1), "█");  // the desktop again
        });
        EXPECT_FALSE(Run()) << i;  // closing help does not end the program
    }
}

TEST_F(HelpScreen, F1InsideHelpOpensNoSecondWindow) {
    WriteStandardReference();
    std::string before;
    Start().key(kbF1).key(kbTab).run([&] { before = ScreenText(); });
    Driver().key(kbF1).run([&] {
        EXPECT_EQ(HelpWindows(), 1);
        EXPECT_EQ(ScreenText(), before);
    });
    Run();
}

}  // namespace
}  // namespace screen_test
