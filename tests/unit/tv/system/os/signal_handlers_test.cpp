/*
 * Checks the installing of handlers with real signals, raised in the test process or stopping a
 * forked child that the parent watches through waitpid.
 */
#include "tv/system/os/signal_handlers.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace tv {
namespace {

// A handler writes this, hence the type; 0 means no signal was caught.
volatile sig_atomic_t caught = 0;
void OnSignal(int sig) { caught = sig; }

signals::Handler HandlerOf(int sig) {
    struct sigaction now {};
    // With a null new action, sigaction only reports the current one.
    sigaction(sig, nullptr, &now);
    return now.sa_handler;
}

TEST(InstallUnlessIgnored, AnIgnoredSignalStaysIgnoredAnyOtherGetsTheHandler) {
    struct Case {
        const char* name;
        signals::Handler before;
        bool installed;
    };
    const Case cases[] = {
        {"ignored", SIG_IGN, false},
        {"default", SIG_DFL, true},
        {"another handler", [](int) {}, true},
    };
    struct sigaction saved {};
    sigaction(SIGUSR1, nullptr, &saved);
    for (const Case& c : cases) {
        signals::Install(SIGUSR1, c.before, 0);
        struct sigaction previous {};
        EXPECT_EQ(signals::InstallUnlessIgnored(SIGUSR1, OnSignal, 0, &previous), c.installed) << c.name;
        EXPECT_EQ(previous.sa_handler, c.before) << c.name;
        EXPECT_EQ(HandlerOf(SIGUSR1), c.installed ? OnSignal : SIG_IGN) << c.name;
        caught = 0;
        // raise() returns after the handler has run, so caught can be read at once. Under the
        // default action SIGUSR1 would end the test program.
        raise(SIGUSR1);
        EXPECT_EQ(caught, c.installed ? SIGUSR1 : 0) << c.name;
    }
    sigaction(SIGUSR1, &saved, nullptr);
}

// In a child of its own process group (a stop in an orphaned group would be
// discarded): stopped until continued, then SIGTSTP handled as before.
TEST(StopForJobControl, StopsUntilContinuedThenKeepsTheHandler) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setpgid(0, 0);
        caught = 0;
        signals::Install(SIGTSTP, OnSignal, 0);
        signals::StopForJobControl();
        // caught must still be 0: the stop has to come from the default action, not pass through
        // OnSignal.
        _exit(HandlerOf(SIGTSTP) == OnSignal && caught == 0 ? 0 : 1);
    }
    int status = 0;
    // Without WUNTRACED this would wait forever, since the child stays stopped until the SIGCONT
    // below.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << "ended without stopping, status " << status;
    EXPECT_EQ(WSTOPSIG(status), SIGTSTP);
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the handler was not put back";
}

}  // namespace
}  // namespace tv
