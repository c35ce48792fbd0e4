// Where the reference file is found, and which files count as existing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "scratch_directory.h"
#include "shell/files.h"

namespace {

namespace fs = std::filesystem;

// Each test starts with an empty "cwd", made the current directory, and an empty "bin" beside it.
// Results found in the current directory are relative names; those found elsewhere are full paths.
class HelpFileSearch : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_.emplace("marvolin-files");
        root_ = scratch_->Path();
        fs::create_directories(root_ / "cwd");
        fs::create_directories(root_ / "bin");
        // The directory has to exist by now, since current_path throws when it can't change to it.
        fs::current_path(root_ / "cwd");
    }
    void TearDown() override { scratch_.reset(); }
    // The temporary stream closes at the end of the statement, so the byte is on disk before the
    // search runs.
    void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    // Only a path: no test puts a program there, so the search has to work from the directory part
    // of the name.
    std::string Program() const { return (root_ / "bin" / "marvolin").string(); }
    static std::string Find(const std::string& program) { return shell::FindProgramFile("MARVOLIN.HLP", program); }
    static std::string FindViewer(const std::string& program) {
        return shell::FindInstalledProgram("marvolin.vwr", program);
    }

    std::optional<test_support::ScratchDirectory> scratch_;
    fs::path root_;
};

TEST_F(HelpFileSearch, TheCurrentDirectorysCopyComesFirst) {
    Touch(root_ / "cwd" / "MARVOLIN.HLP");
    Touch(root_ / "bin" / "MARVOLIN.HLP");
    EXPECT_EQ(Find(Program()), "MARVOLIN.HLP");
}

// The result carries the spelling found on disk, not the one asked for.
TEST_F(HelpFileSearch, ThenTheProgramsDirectoryWithAnySpelling) {
    Touch(root_ / "bin" / "Marvolin.hlp");
    EXPECT_EQ(Find(Program()), (root_ / "bin" / "Marvolin.hlp").string());
}

TEST_F(HelpFileSearch, ThenTheInstalledShareDirectory) {
    fs::create_directories(root_ / "share" / "marvolin");
    Touch(root_ / "share" / "marvolin" / "MARVOLIN.HLP");
    EXPECT_EQ(Find(Program()), (root_ / "share" / "marvolin" / "MARVOLIN.HLP").string());
    // The share copy is still there, so this shows that a copy beside the program goes before it.
    Touch(root_ / "bin" / "MARVOLIN.HLP");
    EXPECT_EQ(Find(Program()), (root_ / "bin" / "MARVOLIN.HLP").string());
}

// Data lies under share/, the viewer (a program) under lib/: each is looked
// for in its own place only.
TEST_F(HelpFileSearch, TheInstalledViewerLiesInTheLibDirectory) {
    fs::create_directories(root_ / "share" / "marvolin");
    fs::create_directories(root_ / "lib" / "marvolin");
    Touch(root_ / "share" / "marvolin" / "marvolin.vwr");
    // A viewer under share/ is passed over, just as the help file under lib/ is further down.
    EXPECT_EQ(FindViewer(Program()), "");
    Touch(root_ / "lib" / "marvolin" / "marvolin.vwr");
    Touch(root_ / "lib" / "marvolin" / "MARVOLIN.HLP");
    EXPECT_EQ(FindViewer(Program()), (root_ / "lib" / "marvolin" / "marvolin.vwr").string());
    EXPECT_EQ(Find(Program()), "");
    Touch(root_ / "bin" / "marvolin.vwr");
    EXPECT_EQ(FindViewer(Program()), (root_ / "bin" / "marvolin.vwr").string());
}

TEST_F(HelpFileSearch, LowerCaseNameInTheCurrentDirectoryIsFound) {
    Touch(root_ / "cwd" / "marvolin.hlp");
    EXPECT_EQ(Find(Program()), "marvolin.hlp");
}

TEST_F(HelpFileSearch, NeitherPlaceGivesAnEmptyPath) {
    EXPECT_EQ(Find(Program()), "");
    // An empty program name gives no directory to look in and must still end in an empty path.
    EXPECT_EQ(Find(""), "");
}

// The directory is skipped and the search goes on to the next place instead of ending there.
TEST_F(HelpFileSearch, ADirectoryOfThatNameDoesNotCount) {
    fs::create_directories(root_ / "cwd" / "MARVOLIN.HLP");
    Touch(root_ / "bin" / "MARVOLIN.HLP");
    EXPECT_EQ(Find(Program()), (root_ / "bin" / "MARVOLIN.HLP").string());
}

TEST_F(HelpFileSearch, LongPathsAreNotCut) {
    fs::path deep = root_ / "bin";
    // Six names of 20 letters, each with its separator, add 126 characters, so the path is longer
    // than 79 wherever the scratch directory lies.
    for (int i = 0; i < 6; ++i) deep /= std::string(20, char('a' + i));
    fs::create_directories(deep);
    Touch(deep / "MARVOLIN.HLP");
    std::string found = Find((deep / "marvolin").string());
    EXPECT_GT(found.size(), 79u);
    EXPECT_EQ(found, (deep / "MARVOLIN.HLP").string());
}

TEST_F(HelpFileSearch, FileExistsOnlyForReadableFiles) {
    Touch(root_ / "cwd" / "MARVOLIN.DSK");
    // The name is matched without regard to case: the file on disk is in capitals.
    EXPECT_TRUE(shell::FileExists("marvolin.dsk"));
    EXPECT_FALSE(shell::FileExists("absent.dsk"));
    fs::create_directories(root_ / "cwd" / "dir.dsk");
    EXPECT_FALSE(shell::FileExists("dir.dsk"));
}

}  // namespace
