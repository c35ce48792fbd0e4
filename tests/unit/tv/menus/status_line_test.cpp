// Status keys turn into their commands only while the command is enabled;
// hidden keys work like shown ones; the definition follows the help context.
#include <gtest/gtest.h>

#include "tv/base/commands.h"
#include "tv/menus/status_line.h"

namespace {

using namespace tv;

// Each test gets its own line_, but the command set is a static of TView shared by the whole
// program, so it is saved before a test and put back after it. Otherwise a command disabled in one
// test would stay disabled in the next.
class StatusLineKeys : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = TView::CurCommandSet;
        TView::CurCommandSet = TCommandSet::All();
    }
    void TearDown() override { TView::CurCommandSet = saved_; }

    static TEvent Key(uint16_t code) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = code;
        return e;
    }

    // One definition spans 0 to 0xFFFF, so the help context can't affect the key tests. The two
    // keys with empty text are the hidden ones.
    TStatusLine line_{TRect(0, 24, 80, 25),
                      {NewStatusDef(0, 0xFFFF,
                                    {NewStatusKey("~Alt-X~ Exit", kbAltX, cmQuit),
                                     NewStatusKey("~Alt-F1~ Back", kbAltF1, 101),
                                     NewStatusKey("", kbF5, cmZoom),
                                     NewStatusKey("", kbCtrlF5, cmResize)})}};
    TCommandSet saved_;
};

TEST_F(StatusLineKeys, ShownAndHiddenKeysBecomeTheirCommands) {
    struct Case { uint16_t key; uint16_t command; };
    // HandleEvent rewrites the event in place, so each key needs a fresh one.
    for (const Case& c : {Case{kbAltX, cmQuit}, Case{kbF5, cmZoom}, Case{kbCtrlF5, cmResize}}) {
        TEvent e = Key(c.key);
        line_.HandleEvent(e);
        EXPECT_EQ(e.what, evCommand) << std::hex << c.key;
        EXPECT_EQ(e.message.command, c.command);
        EXPECT_EQ(e.message.infoPtr, nullptr);
    }
}

TEST_F(StatusLineKeys, KeysOfDisabledCommandsPassUnchanged) {
    // 101 belongs to a shown key and cmZoom to a hidden one, so both kinds are checked.
    TView::DisableCommand(101);
    TView::DisableCommand(cmZoom);
    for (uint16_t key : {kbAltF1, kbF5}) {
        TEvent e = Key(key);
        line_.HandleEvent(e);
        EXPECT_EQ(e.what, evKeyDown);
        EXPECT_EQ(e.keyDown.keyCode, key);
    }
    // No Update call comes between: the same line must notice the enabled command at the next key
    // press.
    TView::EnableCommand(101);
    TEvent e = Key(kbAltF1);
    line_.HandleEvent(e);
    EXPECT_EQ(e.what, evCommand);
    EXPECT_EQ(e.message.command, 101);
}

TEST_F(StatusLineKeys, OtherKeysPassUnchanged) {
    TEvent e = Key(kbF2);
    line_.HandleEvent(e);
    EXPECT_EQ(e.what, evKeyDown);
    EXPECT_EQ(e.keyDown.keyCode, kbF2);
}

TEST(StatusLineDefs, TheDefinitionCoveringTheHelpContextIsUsed) {
    TStatusLine line(TRect(0, 0, 80, 1), {NewStatusDef(0, 9, {NewStatusKey("~F2~ A", kbF2, cmSave)}),
                                          NewStatusDef(10, 0xFFFF, {NewStatusKey("~F3~ B", kbF3, cmOpen)})});
    ASSERT_NE(line.Items, nullptr);
    EXPECT_EQ((*line.Items)[0].KeyCode, kbF2);
    // The initial context lies below 5, outside 5 to 9, so no definition applies. Items is then
    // null, and even the F2 listed there must pass through.
    TStatusLine none(TRect(0, 0, 80, 1), {NewStatusDef(5, 9, {NewStatusKey("~F2~ A", kbF2, cmSave)})});
    EXPECT_EQ(none.Items, nullptr);
    TEvent e;
    e.what = evKeyDown;
    e.keyDown.keyCode = kbF2;
    none.HandleEvent(e);
    EXPECT_EQ(e.what, evKeyDown);
}

TEST(StatusLineDefs, UpdateFollowsTheHelpContext) {
    TStatusLine line(TRect(0, 0, 80, 1), {NewStatusDef(0, 9, {NewStatusKey("~F2~ A", kbF2, cmSave)}),
                                          NewStatusDef(10, 0xFFFF, {NewStatusKey("~F3~ B", kbF3, cmOpen)})});
    // 10 is the second range's first value, so this also checks that the lower bound is inclusive.
    line.HelpCtx = 10;  // alone, the line is its own top view
    line.Update();
    ASSERT_NE(line.Items, nullptr);
    EXPECT_EQ((*line.Items)[0].KeyCode, kbF3);
    // 3 lies in 0 to 9, so the first definition must return.
    line.HelpCtx = 3;
    line.Update();
    EXPECT_EQ((*line.Items)[0].KeyCode, kbF2);
}

}  // namespace
