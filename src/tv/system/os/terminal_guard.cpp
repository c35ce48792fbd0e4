#include "tv/system/os/terminal_guard.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace tv::terminal_guard {

namespace {

// Everything the handler touches is plain static data: it must be
// async-signal-safe.
volatile sig_atomic_t armed = 0;
int guardedFd = -1;
termios saved{};
char leave[512];
std::size_t leaveLength = 0;
bool installed = false;
volatile ExitHook hooks[MaxExitHooks] = {};

constexpr int FatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                                SIGABRT, SIGBUS, SIGFPE,  SIGILL};

void Restore() {
    if (!armed) return;
    armed = 0;
    std::size_t done = 0;
    while (done < leaveLength) {
        const ssize_t n = write(guardedFd, leave + done, leaveLength - done);
        if (n <= 0) break;
        done += std::size_t(n);
    }
    tcsetattr(guardedFd, TCSANOW, &saved);
}

void RunHooks(int sig) {
    for (int i = MaxExitHooks - 1; i >= 0; --i) {
        const ExitHook hook = hooks[i];
        hooks[i] = nullptr;  // each runs once, also when a signal comes during exit()
        if (hook) hook(sig);
    }
}

void OnFatalSignal(int sig) {
    RunHooks(sig);
    Restore();
    // SA_RESETHAND has put the default action back; SA_NODEFER lets it act now.
    raise(sig);
}

void AtExit() {
    RunHooks(0);
    Restore();
}

void Catch(int sig) {
    struct sigaction sa{};
    sa.sa_handler = OnFatalSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigaction(sig, &sa, nullptr);
}

void InstallHandlers() {
    if (installed) return;
    installed = true;
    for (int sig : FatalSignals) {
        struct sigaction old{};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler != SIG_IGN) Catch(sig);  // nohup stays nohup
    }
    std::atexit(AtExit);
}

}  // namespace

void Arm(int fd, const termios& original, const std::string& leaveSequence) {
    armed = 0;
    guardedFd = fd;
    saved = original;
    leaveLength = std::min(leaveSequence.size(), sizeof leave);
    std::memcpy(leave, leaveSequence.data(), leaveLength);
    InstallHandlers();
    armed = 1;
}

void Disarm() { armed = 0; }

bool AddExitHook(ExitHook hook) {
    InstallHandlers();
    for (volatile ExitHook& slot : hooks) {
        if (slot == nullptr) {
            slot = hook;
            return true;
        }
    }
    return false;
}

void RemoveExitHook(ExitHook hook) {
    for (volatile ExitHook& slot : hooks)
        if (slot == hook) slot = nullptr;
}

void HangUp() {
    Catch(SIGHUP);
    raise(SIGHUP);
    std::_Exit(128 + SIGHUP);  // not reached: the default action ends the program
}

}  // namespace tv::terminal_guard
