// Windows on the desktop while the terminal changes size under them.
#include "help_screen.h"
#include "tv/views/window.h"

namespace screen_test {
namespace {

using namespace tv;

TEST_F(AppScreen, AWindowComesBackFromAOneByOneScreenAlsoInItsKeyboardResizeMode) {
    TWindow* window = nullptr;
    Start().resize({1, 1}).resize({80, 25}).run([&] {
        EXPECT_EQ(window->GetBounds(), TRect(10, 3, 40, 12));
        EXPECT_EQ(Text(10, 4, 3), "╔═[");
    });
    Driver().key(kbCtrlF5).resize({1, 1}).resize({80, 25}).run([&] {
        EXPECT_EQ(window->GetBounds(), TRect(10, 3, 40, 12));
    });
    // The mode goes on where it was: the arrows move the window.
    Driver().key(kbRight).key(kbDown).key(kbEnter).run([&] {
        EXPECT_EQ(window->GetBounds(), TRect(11, 4, 41, 13));
        EXPECT_EQ(Text(11, 5, 3), "╔═[");
    });
    Run([&](shell::MarvolinApp& app) { window = app.InsertWindow(new TWindow(TRect(10, 3, 40, 12), "Test", 1)); });
}

// Any size the terminal reports is drawn whole: the menu bar, a new editor
// zoomed to the whole desktop with its frame and scroll bars, help over it,
// the status line. Tiny sizes only have to draw without harm.
class AnySize : public HelpScreen, public ::testing::WithParamInterface<TPoint> {
protected:
    // The cells [from, to) of row y are all `glyph`; else the first that is not.
    void ExpectRun(int y, int from, int to, const std::string& glyph) {
        for (int x = from; x < to; ++x)
            if (Text(x, y, 1) != glyph) {
                ADD_FAILURE() << "row " << y << " column " << x << ": " << Text(x, y, 1) << ", not " << glyph;
                return;
            }
    }
};

TEST_P(AnySize, TheZoomedEditorHelpAndTheBarsAreDrawnWhole) {
    const int w = GetParam().X, h = GetParam().Y;
    const bool checked = w >= 60 && h >= 12;
    WriteStandardReference();
    Start(GetParam()).key(kbShiftF4).key(kbF5).run([&] {
        if (!checked) return;
        EXPECT_EQ(Text(0, 1, 1) + Text(w - 1, 1, 1), "╔╗");
        ExpectRun(0, 53, w - 9, " ");                       // the menu bar to its end
        EXPECT_EQ(Driver().attrAt(w - 10, 0), 0x70);
        EXPECT_EQ(Text(w - 1, 2, 1) + Text(w - 1, h - 3, 1), "▲▼");
        for (int y = 3; y < h - 3; ++y) ASSERT_EQ(Text(w - 1, y, 1), "▓") << "row " << y;
        EXPECT_EQ(Text(0, h - 2, 1), "╚");
        EXPECT_EQ(Text(w - 3, h - 2, 3), "►─┘");
        // The horizontal bar after its indicator: pages, or nothing to scroll
        // once the editor is wider than its longest line can be.
        const std::string bar = Text(20, h - 2, 1);
        EXPECT_TRUE(bar == "▒" || bar == "▓") << bar;
        ExpectRun(h - 2, 20, w - 3, bar);
        ExpectRun(h - 1, 70, w - 10, " ");                   // the status line to its end
        EXPECT_EQ(Driver().attrAt(w - 11, h - 1), 0x70);
    });
    // Help (the editor's topic) zoomed over the whole screen.
    Driver().key(kbF1).key(kbF5).run([&] {
        if (!checked) return;
        EXPECT_EQ(Text(0, 0, 1) + Text(w - 1, 0, 1), "╔╗");
        EXPECT_EQ(Trimmed(Text(1, 1, w - 2)), " Topic 7");
        EXPECT_EQ(Text(0, h - 1, 1) + Text(w - 3, h - 1, 3), "╚►─┘");
    });
    Driver().key(kbEsc).key(kbF10).key(kbDown).key(kbEsc).key(kbEsc);
    EXPECT_FALSE(Run());
}

INSTANTIATE_TEST_SUITE_P(Sizes, AnySize,
                         ::testing::Values(TPoint{1, 1}, TPoint{2, 2}, TPoint{3, 30}, TPoint{30, 3}, TPoint{80, 25},
                                           TPoint{1100, 60}, TPoint{80, 1100}, TPoint{10000, 30}, TPoint{80, 10000}),
                         [](const auto& p) { return std::to_string(p.param.X) + "x" + std::to_string(p.param.Y); });

}  // namespace
}  // namespace screen_test
