#include "tv/system/os/termination.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <unistd.h>

namespace tv::termination {

namespace {

constexpr int Deferred[] = {SIGHUP, SIGTERM};
volatile sig_atomic_t requested = 0;
volatile sig_atomic_t installed = 0;
int wake = -1;
volatile sig_atomic_t childGroup = 0;

void OnTermination(int sig) {
    const int saved = errno;
    if (requested == 0) requested = sig;
    if (childGroup > 0) kill(-pid_t(childGroup), sig);
    const char byte = 1;
    if (write(wake, &byte, 1) < 0) {
        // a full pipe: a wake-up is already waiting
    }
    errno = saved;
}

}  // namespace

void Defer(int wakeFd) {
    wake = wakeFd;
    if (installed) return;
    installed = 1;
    for (const int sig : Deferred) {
        struct sigaction sa {};
        sa.sa_handler = OnTermination;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler != SIG_IGN) sigaction(sig, &sa, nullptr);  // nohup stays nohup
    }
}

bool Defers(int sig) {
    if (!installed) return false;
    struct sigaction now {};
    sigaction(sig, nullptr, &now);
    return now.sa_handler == OnTermination;
}

int Requested() { return requested; }

bool RequestHangUp() {
    if (!installed) return false;
    if (requested == 0) requested = SIGHUP;
    return true;
}

void ForwardTo(int processGroup) { childGroup = processGroup; }

void End(int sig) {
    signal(sig, SIG_DFL);
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, sig);
    sigprocmask(SIG_UNBLOCK, &self, nullptr);
    raise(sig);
    _exit(128 + sig);
}

}  // namespace tv::termination
