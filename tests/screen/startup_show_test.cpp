// The start-up show: with a desktop file in the current directory the
// program shows its start-up picture, restores the desktop and drops the
// FidoNet menu down; a damaged file is reported first; a modal loop during
// start-up takes the command away.
#include <filesystem>
#include <optional>
#include <string>

#include "../unit/shell/stand_in_viewer.h"
#include "app_screen.h"
#include "shell/desktop_file.h"
#include "shell/editor_windows.h"
#include "tv/app/desktop.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"

namespace screen_test {
namespace {

using namespace tv;
namespace fs = std::filesystem;

class StartupShowScreen : public AppScreen {
protected:
    void SetUp() override {
        AppScreen::SetUp();
        standIn_.emplace();
    }
    void TearDown() override {
        standIn_.reset();
        AppScreen::TearDown();
    }
    // A desktop file with one window on the file `name`, saved by a first run.
    void SaveDesktopWith(const std::string& name) {
        StandInViewer::Write(name, "text of " + name + "\n");
        Start().run([&] {
            shell::OpenEditorWindow(fs::absolute(name).string(), true);
            shell::SaveDesktop();
        });
        Run();
    }
    // The files of the desktop's visible editor windows, front to back.
    static std::vector<std::string> ShownFiles() {
        std::vector<std::string> files;
        TProgram::DeskTop->ForEach([&](TView* v) {
            auto* w = dynamic_cast<TEditWindow*>(v);
            if (w && w->GetState(sfVisible)) files.push_back(fs::path(w->Editor->FileName).filename().string());
        });
        return files;
    }
    bool FidoNetMenuOpen() const { return Text(27, 2, 26) == "│ О Marvolin и его авторах"; }

    std::optional<StandInViewer> standIn_;
};

TEST_F(StartupShowScreen, ThePictureThenTheRestoredDesktopThenTheOpenFidoNetMenu) {
    SaveDesktopWith("a.txt");
    StandInViewer::InstallViewer();
    StandInViewer::Write("marvolin.ill", "picture");
    Start().run([&] {
        EXPECT_EQ(StandInViewer::Read("viewer.log"), "./bitmap.exe marvolin.ill\n");
        EXPECT_EQ(Driver().suspendCount(), 1);
        EXPECT_EQ(ShownFiles(), std::vector<std::string>{"a.txt"});
        EXPECT_TRUE(FidoNetMenuOpen()) << Driver().screenText();
        EXPECT_EQ(Text(0, 2, 14), "║text of a.txt");
        ExpectGolden("startup_show");
    });
    // The menu waits for a choice: Esc closes it, and the program goes on.
    Driver().key(kbEsc).run([&] { EXPECT_FALSE(FidoNetMenuOpen()); });
    EXPECT_FALSE(Run());
}

TEST_F(StartupShowScreen, WithoutThePictureTheDesktopIsRestoredAndTheMenuOpens) {
    SaveDesktopWith("a.txt");
    Start().run([&] {
        EXPECT_EQ(Driver().suspendCount(), 0);
        EXPECT_EQ(ShownFiles(), std::vector<std::string>{"a.txt"});
        EXPECT_TRUE(FidoNetMenuOpen());
    });
    Run();
}

TEST_F(StartupShowScreen, AfterADamagedFileTheMenuOpensOnceTheMessageIsTakenDown) {
    StandInViewer::Write("marvolin.dsk", "Marvolin Desktop");
    std::string message;
    bool menuUnderMessage = true;
    Start().run([&] {
        message = Driver().rowText(10);
        menuUnderMessage = FidoNetMenuOpen();
    });
    Driver().key(kbEnter).run([&] { EXPECT_TRUE(FidoNetMenuOpen()); });
    Run();
    EXPECT_NE(message.find("Hеверный формат файла"), std::string::npos) << message;
    EXPECT_FALSE(menuUnderMessage);
}

TEST_F(StartupShowScreen, TheRestoreClosesTheWindowsOfTheCommandLine) {
    SaveDesktopWith("a.txt");
    StandInViewer::Write("b.txt", "b");
    Start().run([&] { EXPECT_EQ(ShownFiles(), std::vector<std::string>{"a.txt"}); });
    Run(nullptr, {"b.txt"});
}

// The open-file dialog for a pattern runs its own loop before the program's
// and takes the pending start-up command, which nothing there handles.
TEST_F(StartupShowScreen, AModalLoopDuringStartUpTakesTheShowAway) {
    SaveDesktopWith("a.txt");
    StandInViewer::InstallViewer();
    StandInViewer::Write("marvolin.ill", "picture");
    Start().key(kbEsc).run([&] {
        EXPECT_FALSE(StandInViewer::Exists("viewer.log"));
        EXPECT_EQ(ShownFiles(), std::vector<std::string>{});
        EXPECT_FALSE(FidoNetMenuOpen());
    });
    Run(nullptr, {"*.txt"});
}

}  // namespace
}  // namespace screen_test
