// A file renamed for a while gets its name back on every way the program
// can end but SIGKILL: the normal path, exit(), a terminating signal, and a
// signal that comes while a child program runs.
#include "tv/system/os/temporary_rename.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include "temp_dir.h"
#include "tv/system/os/os_process.h"

namespace tv {
namespace {

namespace fs = std::filesystem;

class TemporaryRenameTest : public testing::TempDirTest {
protected:
    // Runs `body` in a child process and returns its wait status.
    static int InChild(void (*body)()) {
        const pid_t pid = fork();
        if (pid == 0) {
            body();
            _exit(0);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    }
    static void ExpectNamedBack() {
        EXPECT_EQ(ReadFile("marvolin.vwr"), "viewer");
        EXPECT_FALSE(fs::exists("bitmap.exe"));
    }
};

TEST_F(TemporaryRenameTest, TheNameComesBackWhenItEnds) {
    WriteFile("MARVOLIN.VWR", "viewer");
    {
        const TemporaryRename r("marvolin.vwr", "bitmap.exe");
        EXPECT_TRUE(r.Renamed());
        EXPECT_EQ(ReadFile("bitmap.exe"), "viewer");
        EXPECT_FALSE(fs::exists("MARVOLIN.VWR"));
    }
    EXPECT_EQ(ReadFile("MARVOLIN.VWR"), "viewer");  // the spelling it had
    EXPECT_FALSE(fs::exists("bitmap.exe"));
}

TEST_F(TemporaryRenameTest, NothingIsOverwrittenEitherWay) {
    WriteFile("marvolin.vwr", "viewer");
    WriteFile("BITMAP.EXE", "another program");
    {
        const TemporaryRename r("marvolin.vwr", "bitmap.exe");
        EXPECT_FALSE(r.Renamed());
    }
    EXPECT_EQ(ReadFile("marvolin.vwr"), "viewer");
    EXPECT_EQ(ReadFile("BITMAP.EXE"), "another program");
    fs::remove("BITMAP.EXE");
    {
        const TemporaryRename r("marvolin.vwr", "bitmap.exe");
        WriteFile("marvolin.vwr", "a new viewer");  // turned up meanwhile: both stay
    }
    EXPECT_EQ(ReadFile("marvolin.vwr"), "a new viewer");
    EXPECT_EQ(ReadFile("bitmap.exe"), "viewer");
}

TEST_F(TemporaryRenameTest, TheNameComesBackWhenTheProgramIsEndedMeanwhile) {
    struct Case {
        const char* what;
        void (*body)();
        bool signalled;
        int code;  // the signal, or the exit status
    };
    const Case cases[] = {
        {"SIGTERM", [] { const TemporaryRename r("marvolin.vwr", "bitmap.exe"); raise(SIGTERM); }, true, SIGTERM},
        {"SIGHUP", [] { const TemporaryRename r("marvolin.vwr", "bitmap.exe"); raise(SIGHUP); }, true, SIGHUP},
        {"SIGQUIT", [] { const TemporaryRename r("marvolin.vwr", "bitmap.exe"); raise(SIGQUIT); }, true, SIGQUIT},
        {"exit()", [] { const TemporaryRename r("marvolin.vwr", "bitmap.exe"); std::exit(3); }, false, 3},
    };
    for (const Case& c : cases) {
        // A signal ignored where the tests run (nohup) stays ignored.
        struct sigaction old {};
        if (c.signalled && sigaction(c.code, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        WriteFile("marvolin.vwr", "viewer");
        const int status = InChild(c.body);
        if (c.signalled) {
            ASSERT_TRUE(WIFSIGNALED(status)) << c.what;
            EXPECT_EQ(WTERMSIG(status), c.code) << c.what;
        } else {
            ASSERT_TRUE(WIFEXITED(status)) << c.what;
            EXPECT_EQ(WEXITSTATUS(status), c.code) << c.what;
        }
        ExpectNamedBack();
    }
}

// Gone, or ended and not yet reaped by whoever adopted it.
bool Ended(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    return !(stat >> pidField >> name >> state) || state == "Z";
}

TEST_F(TemporaryRenameTest, ASignalWhileAChildRunsEndsTheChildsWholeGroupFirst) {
    WriteFile("marvolin.vwr", "viewer");
    // The interpreter starts a program of its own, notes both numbers and
    // sends this program SIGTERM; both would wait far longer than the test.
    const int status = InChild([] {
        unsetenv("COMSPEC");
        const TemporaryRename r("marvolin.vwr", "bitmap.exe");
        RunCommandInterpreter(" /C sleep 60 & echo $$ $! >children; kill -TERM $PPID; wait");
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    ExpectNamedBack();
    std::istringstream children(ReadFile("children"));
    pid_t interpreter = 0, program = 0;
    ASSERT_TRUE(children >> interpreter >> program);
    EXPECT_TRUE(Ended(interpreter));
    EXPECT_TRUE(Ended(program));
}

}  // namespace
}  // namespace tv
