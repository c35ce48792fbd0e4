// What the application object sets up: its palettes, the commands disabled
// at start, and the start-up command when a desktop file is present.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "scratch_directory.h"

#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "shell/palettes.h"
#include "tv/base/commands.h"
#include "tv/gadgets/gadgets.h"
#include "tv/system/core/headless_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace tv;

// Eight help colours follow the 127 standard entries, which makes the 135 checked here. The mode
// serves as the index both of the palettes and of the help strings, so the strings must stand in
// the order of the mode values.
TEST(AppPalettes, StandardEntriesThenTheHelpColours) {
    const std::string help[3] = {"\x37\x3F\x3A\x13\x13\x30\x3E\x1E", "\x07\x0F\x07\x70\x70\x07\x0F\x70",
                                 "\x07\x0F\x07\x70\x70\x07\x0F\x70"};
    for (int mode : {apColor, apBlackWhite, apMonochrome}) {
        const TPalette& p = shell::AppPalettes()[std::size_t(mode)];
        ASSERT_EQ(p.size(), 135u);
        EXPECT_EQ(p.substr(0, 127), StandardAppPalette(mode));
        EXPECT_EQ(p.substr(127), help[mode]);
    }
}

class AppSetup : public ::testing::Test {
protected:
    void SetUp() override {
        // The command set is shared by all views and outlives an application, so commands disabled
        // by an earlier test would still be off here. It has to be filled before the application
        // is built, because the constructor does the disabling under test.
        TView::CurCommandSet = TCommandSet::All();
        scratch_.emplace("marvolin-app");
    }
    void TearDown() override { scratch_.reset(); }
    std::optional<test_support::ScratchDirectory> scratch_;
};

TEST_F(AppSetup, EditingCommandsAndHelpBackStartDisabled) {
    HeadlessDriver driver;
    shell::MarvolinApp app(driver);
    for (uint16_t c : {cmCut, cmCopy, cmPaste, cmUndo, cmClear, cmSave, cmSaveAs, cmFind, cmReplace, cmSearchAgain,
                       shell::cmHelpBack})
        EXPECT_FALSE(TView::CommandEnabled(c)) << c;
    for (uint16_t c : {cmQuit, cmMenu, cmClose, cmZoom, cmResize, cmNext, cmPrev, cmHelp, cmNew, cmOpen,
                       cmChangeDir, cmDosShell, cmCloseAll})
        EXPECT_TRUE(TView::CommandEnabled(c)) << c;
}

TEST_F(AppSetup, ADesktopFileMakesTheStartupCommandTheFirstEvent) {
    std::ofstream("MARVOLIN.DSK") << "x";
    HeadlessDriver driver;
    // The key is queued before the application exists, yet the start-up command must come out
    // ahead of it.
    driver.key(kbF2);
    shell::MarvolinApp app(driver);
    TEvent e;
    app.GetEvent(e);
    EXPECT_EQ(e.what, evCommand);
    EXPECT_EQ(e.message.command, shell::cmStartupShow);
}

// The same key and the same calls as above, only without the desktop file: no command is put in
// front of the key.
TEST_F(AppSetup, WithoutOneTheFirstEventIsTheUsers) {
    HeadlessDriver driver;
    driver.key(kbF2);
    shell::MarvolinApp app(driver);
    TEvent e;
    app.GetEvent(e);
    EXPECT_EQ(e.what, evKeyDown);
    EXPECT_EQ(e.keyDown.keyCode, kbF2);
}

TEST_F(AppSetup, GadgetsSitAtTheRightEndsOfTheBars) {
    for (TPoint size : {TPoint{80, 25}, TPoint{132, 43}}) {
        HeadlessDriver driver(size);
        shell::MarvolinApp app(driver);
        // The clock takes the last nine columns of the top row, 71 to 79 on an 80-column screen.
        // The heap gadget is as wide but ends one column earlier, 70 to 78 on the bottom row.
        EXPECT_EQ(app.ClockGadget->GetBounds(), TRect(size.X - 9, 0, size.X, 1));
        EXPECT_EQ(app.HeapGadget->GetBounds(), TRect(size.X - 10, size.Y - 1, size.X - 1, size.Y));
    }
}

}  // namespace
