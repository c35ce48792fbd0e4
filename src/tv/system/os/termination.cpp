/*
 * Notes the first terminating signal and wakes the event loop, which can then finish its work and
 * call End(). Defer() installs the handler once; RequestHangUp() leaves the same note without a
 * signal, and a signal noted earlier is kept by both.
 */
#include "tv/system/os/termination.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <unistd.h>

#include "tv/system/os/signal_handlers.h"
#include "tv/system/os/signal_pipe.h"

namespace tv::termination {

namespace {

volatile sig_atomic_t requested = 0;
volatile sig_atomic_t installed = 0;
volatile sig_atomic_t childGroup = 0;
constexpr char WakeByte = 't';

void OnTermination(int sig) {
    // The interrupted code may be about to read errno, which the calls below can change.
    const int saved = errno;
    if (requested == 0) requested = sig;
    if (childGroup > 0) kill(-pid_t(childGroup), sig);
    SignalPipe::Notify(WakeByte);
    errno = saved;
}

}  // namespace

void Defer() {
    if (installed) return;
    installed = 1;
    for (const int sig : signals::TerminatingSignals) signals::InstallUnlessIgnored(sig, OnTermination, SA_RESTART);
    // A write into a closed pipe or past the file size limit fails with its
    // error, which the save reports, in place of ending the program.
    signals::Install(SIGPIPE, SIG_IGN, 0);
    signals::Install(SIGXFSZ, SIG_IGN, 0);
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
    // If the signal were blocked, raise() would leave it pending and the program would end by
    // _exit() with a plain status.
    sigset_t self;
    sigemptyset(&self);
    sigaddset(&self, sig);
    sigprocmask(SIG_UNBLOCK, &self, nullptr);
    raise(sig);
    _exit(128 + sig);
}

}  // namespace tv::termination
