/*
 * Checks how a DOS command tail becomes the argument vector of a Unix shell, and what comes back
 * from running it. The conversion takes its file lookup as a function, so it is tested without a
 * disk. The tests that start processes point COMSPEC or SHELL at a recording script, then read the
 * files left behind. Those variables belong to the whole process, so their earlier values are put
 * back afterwards.
 */
#include "tv/system/os/os_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <sys/stat.h>

#include "temp_dir.h"

namespace tv {
namespace {

// Plays the disk lookup: nullopt means the name is not in the current directory, which leaves the
// command word as typed.
std::optional<std::string> FoundIf(const std::string& expected, const std::string& name) {
    if (name == expected) return name;
    return std::nullopt;
}

// After /C, in either case, the rest goes to the shell as one string, so runs of spaces inside it
// survive; a tail without /C is split at spaces. A program found here gets "./" in front, because
// a shell looks up a bare name on PATH: " /C bitmap.exe" gives sh, -c, ./bitmap.exe.
TEST(InterpreterArguments, DosTailToArgumentVector) {
    struct Case {
        const char* tail;
        std::vector<std::string> expected;
    };
    auto bitmapHere = [](const std::string& n) { return FoundIf("bitmap.exe", n); };
    const Case cases[] = {
        {" /C bitmap.exe marvolin.emb", {"sh", "-c", "./bitmap.exe marvolin.emb"}},
        {"/c bitmap.exe   two  words", {"sh", "-c", "./bitmap.exe   two  words"}},
        {" /C other.exe marvolin.emb", {"sh", "-c", "other.exe marvolin.emb"}},  // not here: PATH
        {" /C ./bitmap.exe x", {"sh", "-c", "./bitmap.exe x"}},
        {" /C bitmap.exe", {"sh", "-c", "./bitmap.exe"}},
        {" /C", {"sh", "-c", ""}},
        {"", {"sh"}},
        {" -x  y ", {"sh", "-x", "y"}},
    };
    for (const Case& c : cases) EXPECT_EQ(InterpreterArguments(c.tail, "sh", bitmapHere), c.expected) << c.tail;
    // The program's spelling on disk is used.
    auto upper = [](const std::string&) { return std::optional<std::string>("BITMAP.EXE"); };
    EXPECT_EQ(InterpreterArguments(" /C bitmap.exe a", "sh", upper),
              (std::vector<std::string>{"sh", "-c", "./BITMAP.EXE a"}));
}

class RunCommandInterpreterTest : public testing::TempDirTest {
protected:
    void SetUp() override {
        TempDirTest::SetUp();
        // A stand-in interpreter that records its arguments, one per line,
        // then runs the command it was given the way sh would.
        WriteFile("recorder.sh",
                  "#!/bin/sh\n"
                  "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n"
                  "[ \"$1\" = -c ] && exec /bin/sh -c \"$2\"\n");
        chmod("recorder.sh", 0755);
        const char* old = std::getenv("COMSPEC");
        // The text is copied because the setenv below may invalidate the pointer. The separate
        // flag tells an unset variable from an empty one, which TearDown must restore differently.
        if (old) oldComspec_ = old;
        hadComspec_ = old != nullptr;
        setenv("COMSPEC", (dir_ / "recorder.sh").c_str(), 1);
    }
    void TearDown() override {
        if (hadComspec_) {
            setenv("COMSPEC", oldComspec_.c_str(), 1);
        } else {
            unsetenv("COMSPEC");
        }
        TempDirTest::TearDown();
    }
    bool hadComspec_ = false;
    std::string oldComspec_;
};

TEST_F(RunCommandInterpreterTest, RunsTheViewerFromTheCurrentDirectory) {
    WriteFile("bitmap.exe", "#!/bin/sh\necho \"shown $1\" > shown.txt\nexit 3\n");
    chmod("bitmap.exe", 0755);
    // The 3 is the viewer's own exit status, passed up through the shell and the recorder, which
    // replaces itself by exec.
    EXPECT_EQ(RunCommandInterpreter(" /C bitmap.exe marvolin.emb"), 3);
    EXPECT_EQ(ReadFile("args.txt"), "-c\n./bitmap.exe marvolin.emb\n");
    EXPECT_EQ(ReadFile("shown.txt"), "shown marvolin.emb\n");
}

TEST_F(RunCommandInterpreterTest, MissingInterpreterFailsQuietly) {
    setenv("COMSPEC", (dir_ / "no-such-interpreter").c_str(), 1);
    // 127 is the status shells give for a command not found; here the interpreter itself could not
    // be started.
    EXPECT_EQ(RunCommandInterpreter(" /C bitmap.exe marvolin.emb"), 127);
    unsetenv("COMSPEC");  // falls back to /bin/sh
    WriteFile("bitmap.exe", "#!/bin/sh\ntouch ran\n");
    chmod("bitmap.exe", 0755);
    EXPECT_EQ(RunCommandInterpreter(" /C bitmap.exe x"), 0);
    EXPECT_TRUE(std::filesystem::exists("ran"));
}

TEST_F(RunCommandInterpreterTest, ShellIsTheUsersShellWithoutArguments) {
    const char* old = std::getenv("SHELL");
    const std::string saved = old ? old : "";
    setenv("SHELL", (dir_ / "recorder.sh").c_str(), 1);
    EXPECT_EQ(RunShell(""), 1);  // the recorder's last test fails without "-c"
    EXPECT_TRUE(std::filesystem::exists("args.txt"));
    // The redirection creates args.txt even when the loop has nothing to print, so an empty file
    // means the recorder ran with no arguments; one empty argument would have left a line end.
    EXPECT_EQ(ReadFile("args.txt"), "");
    if (old) {
        setenv("SHELL", saved.c_str(), 1);
    } else {
        unsetenv("SHELL");
    }
}

TEST(ExecutablePath, IsTheRunningTestBinary) {
    const std::string self = ExecutablePath();
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(self.front(), '/');
    // This is the file name of the test executable, so renaming that program breaks the check.
    EXPECT_EQ(std::filesystem::path(self).filename(), "unit_tv_system");
}

TEST(GetEnv, SetUnsetAndEmpty) {
    setenv("MARVOLIN_TEST_VAR", "", 1);
    EXPECT_EQ(GetEnv("MARVOLIN_TEST_VAR"), "");
    unsetenv("MARVOLIN_TEST_VAR");
    EXPECT_EQ(GetEnv("MARVOLIN_TEST_VAR"), std::nullopt);
}

}  // namespace
}  // namespace tv
