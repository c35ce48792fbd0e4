// Asking for help: which topic F1 opens where, the FidoNet menu's two help
// commands, a reference that can't be opened, Alt-F1 outside help, and the
// mouse buttons that never reach a view.
#include <fstream>
#include <functional>
#include <string>

#include "help_screen.h"
#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "tv/base/commands.h"
#include "tv/dialogs/dialog.h"

namespace screen_test {
namespace {

using namespace tv;

// With 25 rows counted from 0, row 24 is the last one.
constexpr TPoint AltF1Key{25, 24};  // on the status line
constexpr uint8_t Dimmed = 0x78;

// One way of giving something the focus, and the first line of the topic F1 must then show.
// `prepare` may be null because it is only handed on to Run; `keys` is called directly, and an
// empty std::function would throw, so cases without keys pass a lambda that does nothing.
struct F1Case {
    const char* where;
    std::function<void(shell::MarvolinApp&)> prepare;
    std::function<void(HeadlessDriver&)> keys;  // before F1
    const char* topic;
};

TEST_F(HelpScreen, F1OpensTheTopicOfWhatHasTheFocus) {
    WriteStandardReference();
    const F1Case cases[] = {
        {"the bare desktop", nullptr, [](HeadlessDriver&) {}, "Contents"},
        {"an editor's context", [](shell::MarvolinApp& app) { InsertWindowWithContext(app, 7); },
         [](HeadlessDriver&) {}, "Topic 7"},
        {"a dialog", [](shell::MarvolinApp& app) {
             auto* d = new TDialog(TRect(0, 0, 40, 10), "Mouse");
             d->HelpCtx = 29;
             app.InsertWindow(d);
         },
         [](HeadlessDriver&) {}, "Topic 29"},
        {"a highlighted menu title", nullptr, [](HeadlessDriver& d) { d.key(kbF10); }, "Topic 5"},
        {"a highlighted menu item", nullptr, [](HeadlessDriver& d) { d.key(kbAltF).key(kbDown); }, "Topic 302"},
    };
    // Every case gets an application of its own: the keys are queued first, and the expectations
    // run only inside Run, after `prepare` has set up the desktop. `where` names the case in a
    // failure.
    for (const F1Case& c : cases) {
        Start();
        c.keys(Driver());
        Driver().key(kbF1).run([&] {
            ASSERT_NE(Window(), nullptr) << c.where;
            EXPECT_EQ(Trimmed(TextRow(0)), c.topic) << c.where;
            EXPECT_EQ(Window()->GetBounds(), HelpWindowBounds) << c.where;
        });
        Run(c.prepare);
    }
}

TEST_F(HelpScreen, F1InAModalDialogOpensHelpOverItAndClosingReturnsToIt) {
    WriteStandardReference();
    // Filled by a callback during Run and read again after it, so it has to live outside the
    // lambdas.
    std::string dialog;
    Start().key(kbF3).run([&] { dialog = Driver().screenText(); });
    Driver().key(kbF1).run([&] {
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Trimmed(TextRow(0)), "Topic 23");
    });
    Driver().key(kbEsc).run([&] {
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(Driver().screenText(), dialog);
    });
    Run();
    // Equal screens before and after would prove little by themselves; this shows that the
    // snapshot really held the file dialog.
    EXPECT_NE(dialog.find("Открыть файл"), std::string::npos) << dialog;
}

TEST_F(HelpScreen, OnLowMemoryTheHelpWindowIsRefusedWithTheMessage) {
    WriteStandardReference();
    std::string shown;
    // Memory is made to look short only once the program is up, so that just the F1 request meets
    // the shortage. The callback lifts it again while the message is still on the screen.
    Start().run([] { ForceLowMemory(true); }).key(kbF1).run([&] {
        ForceLowMemory(false);
        shown = Driver().screenText();
        EXPECT_EQ(HelpWindows(), 0);
    });
    Driver().key(kbEnter).run([&] {
        EXPECT_FALSE(shell::HelpRunning);
        EXPECT_FALSE(TView::CommandEnabled(shell::cmHelpBack));
    });
    Run();
    // The setting is not tied to one run of the application, so it is cleared here too, in case
    // the callback was never reached.
    ForceLowMemory(false);
    EXPECT_NE(shown.find("Hедостаточно памяти"), std::string::npos) << shown;
}

TEST_F(HelpScreen, TheFidoNetMenusHelpCommandsOpenZoomed) {
    WriteStandardReference();
    struct Case {
        int downs;  // from the menu's first item
        const char* topic;
    };
    for (Case c : {Case{0, "Topic 3"}, Case{1, "Topic 302"}}) {
        Start().key(kbAltF);
        for (int i = 0; i < c.downs; ++i) Driver().key(kbDown);
        Driver().key(kbEnter).run([&] {
            ASSERT_NE(Window(), nullptr) << c.topic;
            EXPECT_EQ(Window()->GetBounds(), TRect(0, 0, 80, 25));
            // The zoomed text area keeps the two-column, one-row inset: 80 - 2 * 2 = 76 columns
            // from (2, 1).
            EXPECT_EQ(Trimmed(Text(2, 1, 76)), c.topic);
        });
        // Closed, help leaves the screen as the menu command found it.
        Driver().key(kbEsc).run([&] {
            EXPECT_EQ(Window(), nullptr);
            EXPECT_EQ(Text(0, 1, 1), "█");
        });
        Run();
    }
}

// The order of the two makers matters: the second leaves MARVOLIN.HLP in the current directory,
// and nothing in the loop removes it, so the case without a file has to come first.
TEST_F(HelpScreen, AReferenceThatCannotBeOpenedGivesTheMessageAndNothingElse) {
    // None at all, and one whose index lies beyond its end.
    const std::function<void()> files[] = {
        [] {},
        [] {
            std::string bytes = BuildHelpFileBytes({});
            bytes[8] = char(0x7F);
            // The temporary stream closes at the end of the statement, so the file is complete
            // before the program starts. Binary mode keeps the bytes from being translated.
            std::ofstream("MARVOLIN.HLP", std::ios::binary) << bytes;
        },
    };
    for (const auto& makeFile : files) {
        makeFile();
        std::string before, shown;
        Start().advance(10).run([&] { before = ScreenText(); });
        Driver().key(kbF1).run([&] {
            shown = Driver().screenText();
            EXPECT_EQ(HelpWindows(), 0);
            // Help counts as running while its error message is up, although no window was made;
            // only Enter on the message ends it.
            EXPECT_TRUE(shell::HelpRunning);
        });
        Driver().key(kbEnter).run([&] {
            EXPECT_EQ(ScreenText(), before);
            EXPECT_FALSE(shell::HelpRunning);
            EXPECT_FALSE(TView::CommandEnabled(shell::cmHelpBack));
        });
        Run();
        EXPECT_NE(shown.find("Ошибка"), std::string::npos) << shown;
        // With its Latin H, as the message has always been written.
        EXPECT_NE(shown.find("Hевозможно открыть файл помощи."), std::string::npos) << shown;
    }
}

TEST_F(HelpScreen, AltF1IsLiveOnlyWhileHelpRuns) {
    WriteStandardReference();
    Start().run([&] { EXPECT_EQ(Driver().attrAt(AltF1Key.X, AltF1Key.Y), Dimmed); });
    // Only a difference from the dimmed look is asked for, so the test doesn't depend on the exact
    // colour of a live key.
    Driver().key(kbF1).run([&] { EXPECT_NE(Driver().attrAt(AltF1Key.X, AltF1Key.Y), Dimmed); });
    Driver().key(kbEsc).run([&] { EXPECT_EQ(Driver().attrAt(AltF1Key.X, AltF1Key.Y), Dimmed); });
    Run();
}

TEST_F(HelpScreen, OnlyThePlainLeftButtonReachesAView) {
    const TPoint fileTitle{6, 0};
    // The cast is needed because `|` promotes to int, and a braced list of mixed types can't be
    // deduced in a range-for.
    for (uint8_t buttons : {mbRightButton, mbMiddleButton, uint8_t(mbLeftButton | mbRightButton)}) {
        std::string before;
        Start().advance(10).run([&] { before = ScreenText(); });
        Driver().mouseDown(fileTitle, buttons).mouseUp(fileTitle).run([&] {
            // Printed as int, since a uint8_t would appear in the message as a character.
            EXPECT_EQ(ScreenText(), before) << int(buttons);
        });
        Run();
    }
    // The counter-check: the plain left button on the same cell does change the screen. Without it
    // the loop above would also pass if the cell answered to no button. The screen is compared
    // while the button is still down.
    std::string before;
    Start().advance(10).run([&] { before = ScreenText(); });
    Driver().mouseDown(fileTitle).run([&] { EXPECT_NE(ScreenText(), before); });
    Run();
}

}  // namespace
}  // namespace screen_test
