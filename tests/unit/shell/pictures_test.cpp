// Showing a picture: the viewer runs as "bitmap.exe" through the command
// interpreter with the terminal handed over, and afterwards every file is
// where and what it was.
#include "shell/pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scratch_directory.h"
#include "shell/marvolin_app.h"
#include "stand_in_viewer.h"
#include "tv/app/application.h"
#include "tv/system/core/headless_driver.h"
#include "tv/system/os/viewer_marker.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own driver, so the suspend, resume and present counts start at zero, but they
// add up over all applications a test builds on it.
class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_.emplace("marvolin-pictures");
        dir_ = scratch_->Path();
        standIn_.emplace();
    }
    void TearDown() override {
        standIn_.reset();
        scratch_.reset();
    }
    // What the interpreter and the viewer wrote down; empty when nothing ran.
    static std::string Interpreter() { return StandInViewer::Read("interpreter.log"); }
    static std::string Viewer() { return StandInViewer::Read("viewer.log"); }

    tv::HeadlessDriver driver_;
    std::optional<test_support::ScratchDirectory> scratch_;
    fs::path dir_;
    std::optional<StandInViewer> standIn_;
};

TEST_F(Pictures, TheViewerRunsAsBitmapExeWithThePictureAndGetsItsNameBack) {
    StandInViewer::InstallViewer();
    // Kept to compare with the file afterwards: the name alone would not show that the same bytes
    // came back.
    const std::string viewer = StandInViewer::Read("marvolin.vwr");
    StandInViewer::Write("marvolin.emb", "picture");
    tv::TApplication app(driver_);
    shell::ShowPicture("marvolin.emb");
    // " /C bitmap.exe marvolin.emb", with the program taken from here.
    EXPECT_EQ(Interpreter(), "-c\n./bitmap.exe marvolin.emb\n");
    EXPECT_EQ(Viewer(), "./bitmap.exe marvolin.emb\n");
    EXPECT_EQ(StandInViewer::Read("marvolin.vwr"), viewer);
    EXPECT_FALSE(StandInViewer::Exists("bitmap.exe"));
    EXPECT_EQ(StandInViewer::Read("marvolin.emb"), "picture");
    // The terminal was handed over once, with what was drawn last shown
    // before, and the whole screen drawn again after.
    EXPECT_EQ(driver_.suspendCount(), 1);
    EXPECT_EQ(driver_.resumeCount(), 1);
    EXPECT_EQ(driver_.presentCount(), 2);
}

TEST_F(Pictures, EachPictureGetsItsOwnTail) {
    StandInViewer::InstallViewer();
    for (const char* picture : {"marvolin.ill", "marvolin.nbr"}) StandInViewer::Write(picture, "p");
    tv::TApplication app(driver_);
    shell::ShowPicture("marvolin.ill");
    shell::ShowPicture("marvolin.nbr");
    // The log is appended to, so both lines in order show that the first showing gave the viewer
    // its name back; without that the second would have found no viewer.
    EXPECT_EQ(Viewer(), "./bitmap.exe marvolin.ill\n./bitmap.exe marvolin.nbr\n");
}

TEST_F(Pictures, AMissingViewerOrPictureRunsNothing) {
    struct Case {
        bool viewer, picture;
    };
    for (Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        // Files of the previous round are still there, so each round clears both before it makes
        // its own; removing an absent file is no error.
        fs::remove("marvolin.vwr");
        fs::remove("marvolin.emb");
        if (c.viewer) StandInViewer::InstallViewer();
        if (c.picture) StandInViewer::Write("marvolin.emb", "p");
        tv::TApplication app(driver_);
        shell::ShowPicture("marvolin.emb");
        EXPECT_EQ(Interpreter(), "") << c.viewer << c.picture;
        // With the viewer there but no picture, the viewer must not have been renamed.
        EXPECT_EQ(StandInViewer::Exists("marvolin.vwr"), c.viewer);
    }
    // All three rounds share the driver, so zero here covers each of them.
    EXPECT_EQ(driver_.suspendCount(), 0);
}

TEST_F(Pictures, AnExistingBitmapExeStopsTheShowingAndStaysAsItWas) {
    StandInViewer::InstallViewer();
    const std::string viewer = StandInViewer::Read("marvolin.vwr");
    StandInViewer::Write("marvolin.emb", "p");
    // The check for an existing file ignores case, so the capitals must stop the showing too. The
    // file is removed at the end of the round, so that each spelling is tried alone.
    for (const char* name : {"bitmap.exe", "BITMAP.EXE"}) {
        StandInViewer::Write(name, "someone else's program");
        tv::TApplication app(driver_);
        shell::ShowPicture("marvolin.emb");
        EXPECT_EQ(Interpreter(), "") << name;
        EXPECT_EQ(StandInViewer::Read(name), "someone else's program");
        EXPECT_EQ(StandInViewer::Read("marvolin.vwr"), viewer);
        fs::remove(name);
    }
    EXPECT_EQ(driver_.suspendCount(), 0);
}

// The appended script line runs while the viewer is called "bitmap.exe" and makes a new file under
// its old name. A plain rename would silently replace that file, so the way back has to look
// first.
TEST_F(Pictures, AViewerFileMadeWhileRunningIsNotOverwritten) {
    // Then the viewer can't take its name back: both files stay.
    StandInViewer::InstallViewer("marvolin.vwr", "echo new >marvolin.vwr\n");
    const std::string viewer = StandInViewer::Read("marvolin.vwr");
    StandInViewer::Write("marvolin.emb", "p");
    tv::TApplication app(driver_);
    shell::ShowPicture("marvolin.emb");
    EXPECT_EQ(Viewer(), "./bitmap.exe marvolin.emb\n");
    EXPECT_EQ(StandInViewer::Read("marvolin.vwr"), "new\n");
    EXPECT_EQ(StandInViewer::Read("bitmap.exe"), viewer);
}

TEST_F(Pictures, TheViewerKeepsTheSpellingItHadOnDisk) {
    StandInViewer::InstallViewer("MARVOLIN.VWR");
    StandInViewer::Write("Marvolin.Emb", "p");
    tv::TApplication app(driver_);
    shell::ShowPicture("marvolin.emb");
    // The command line has the picture's name as the caller gave it, although the file on disk is
    // "Marvolin.Emb"; the viewer, in contrast, goes back to its exact spelling on disk.
    EXPECT_EQ(Viewer(), "./bitmap.exe marvolin.emb\n");
    EXPECT_TRUE(StandInViewer::Exists("MARVOLIN.VWR"));
    EXPECT_FALSE(StandInViewer::Exists("marvolin.vwr"));
    EXPECT_FALSE(StandInViewer::Exists("bitmap.exe"));
}

TEST_F(Pictures, AMissingInterpreterFailsQuietlyAndTheScreenComesBack) {
    setenv("COMSPEC", (dir_ / "no-such-interpreter").c_str(), 1);
    StandInViewer::InstallViewer();
    StandInViewer::Write("marvolin.emb", "p");
    tv::TApplication app(driver_);
    shell::ShowPicture("marvolin.emb");
    EXPECT_EQ(Viewer(), "");
    EXPECT_TRUE(StandInViewer::Exists("marvolin.vwr"));
    EXPECT_FALSE(StandInViewer::Exists("bitmap.exe"));
    // The same counts as after a successful showing: the terminal is taken back and the screen
    // drawn again even though nothing could be started.
    EXPECT_EQ(driver_.resumeCount(), 1);
    EXPECT_EQ(driver_.presentCount(), 2);
}

// A viewer left as "bitmap.exe" by a program killed while it ran (SIGKILL
// gives no chance to rename it back) gets its name again at start; any other
// "bitmap.exe", or one beside a viewer, is left alone.
TEST_F(Pictures, AViewerLeftAsBitmapExeGetsItsNameBackAtStart) {
    // The viewer is known by a marker inside its bytes, not by the file name. Text on both sides
    // of the marker shows that it need not stand at the start or the end.
    const std::string ours = std::string("a program's bytes, ") + tv::ViewerMarker + ", more bytes";
    struct Case {
        const char* left;
        std::string bytes;
        bool viewerThere;
        bool renamed;
    };
    const Case cases[] = {
        {"bitmap.exe", ours, false, true},
        {"BITMAP.EXE", ours, false, true},
        {"bitmap.exe", "someone else's program", false, false},
        {"bitmap.exe", ours, true, false},
    };
    for (const Case& c : cases) {
        StandInViewer::Write(c.left, c.bytes);
        if (c.viewerThere) StandInViewer::Write("MARVOLIN.VWR", "the viewer");
        // Building the application is the whole step under test: the renaming happens in its
        // constructor, without any picture being shown.
        shell::MarvolinApp app(driver_, {});
        EXPECT_EQ(StandInViewer::Exists(c.left), !c.renamed) << c.left << " " << c.bytes;
        // A viewer already there keeps its own bytes, and a renamed file brings its bytes along
        // under the lower-case name. In the third case neither holds, and reading the absent file
        // gives an empty string.
        const std::string viewer = c.viewerThere ? "the viewer" : c.renamed ? c.bytes : "";
        EXPECT_EQ(StandInViewer::Read(c.viewerThere ? "MARVOLIN.VWR" : "marvolin.vwr"), viewer)
            << c.left << " " << c.bytes;
        // The rounds share one directory, so what a round left is removed, except the interpreter
        // script, which SetUp writes only once.
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename() != "interpreter.sh") fs::remove(entry.path());
    }
}

}  // namespace
