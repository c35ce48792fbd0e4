#include "tv/system/os/terminal_guard.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "tv/system/os/os_process.h"
#include "tv/system/os/signal_handlers.h"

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

void Restore() {
    if (!armed) return;
    armed = 0;
    WriteAll(guardedFd, std::string_view(leave, leaveLength));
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

constexpr int FatalFlags = SA_RESETHAND | SA_NODEFER;

void InstallHandlers() {
    if (installed) return;
    installed = true;
    for (const int sig : signals::TerminatingSignals) signals::InstallUnlessIgnored(sig, OnFatalSignal, FatalFlags);
    for (const int sig : signals::CrashSignals) signals::InstallUnlessIgnored(sig, OnFatalSignal, FatalFlags);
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
    signals::Install(SIGHUP, OnFatalSignal, FatalFlags);
    raise(SIGHUP);
    std::_Exit(128 + SIGHUP);  // not reached: the default action ends the program
}

}  // namespace tv::terminal_guard
