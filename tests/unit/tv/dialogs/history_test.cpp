// The history button of an input line: Down drops the list down with the
// line's own text added on top and the previous entry focused; Enter takes
// an entry, Esc leaves the line alone; leaving the line records its text.
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/history.h"
#include "tv/dialogs/input_line.h"
#include "tv/model/history_store.h"

namespace {

using namespace tv;

constexpr uint8_t List = 7;

class HistoryTest : public tv::testing::ProgramTest {
protected:
    void SetUp() override {
        ClearHistory();
        HistoryAdd(List, "first");
        HistoryAdd(List, "second");
    }
    void TearDown() override { ClearHistory(); }

    // A dialog with the line, its history button and a second control; the
    // script runs with the line focused and holding "typed".
    std::string RunDialog() {
        auto* d = new TDialog(TRect(0, 0, 40, 14), "");
        line = new TInputLine(TRect(3, 2, 30, 3), 40);
        d->Insert(line);
        d->Insert(new THistory(TRect(30, 2, 33, 3), line, List));
        d->Insert(new TButton(TRect(3, 10, 13, 12), "OK", cmOK, bfDefault));
        line->Select();
        line->SetText("typed");
        std::string text;
        driver.run([&] { text = line->Data; });
        try {
            app.ExecuteDialog(d, nullptr);
        } catch (const HeadlessScriptEnd&) {
        }
        return text;
    }
    bool OnScreen(std::string_view s) { return driver.screenText().find(s) != std::string::npos; }

    TInputLine* line = nullptr;
};

TEST_F(HistoryTest, DownShowsTheListAndEnterTakesTheFocusedEntry) {
    bool listed = false;
    driver.key(kbDown).run([&] { listed = OnScreen("typed") && OnScreen("second") && OnScreen("first"); });
    driver.key(kbEnter);
    EXPECT_EQ(RunDialog(), "second");
    EXPECT_TRUE(listed);
    // The line's own text went into the list when it dropped down; the text
    // taken went in front of it when the line lost the focus at the end.
    EXPECT_EQ(HistoryStr(List, 0), "second");
    EXPECT_EQ(HistoryStr(List, 1), "typed");
}

TEST_F(HistoryTest, EscLeavesTheLineAsItWas) {
    driver.key(kbDown).key(kbDown).key(kbEsc);
    EXPECT_EQ(RunDialog(), "typed");
}

TEST_F(HistoryTest, LeavingTheLineRecordsItsText) {
    driver.key(kbTab);
    RunDialog();
    EXPECT_EQ(HistoryCount(List), 3);
    EXPECT_EQ(HistoryStr(List, 0), "typed");
}

TEST_F(HistoryTest, ClickOnTheButtonOpensTheList) {
    // The dialog stands at the desktop's top left: the button is at (30, 2),
    // screen row 3.
    driver.mouseDown({31, 3}).mouseUp({31, 3}).key(kbDown).key(kbEnter);
    EXPECT_EQ(RunDialog(), "first");
}

}  // namespace
