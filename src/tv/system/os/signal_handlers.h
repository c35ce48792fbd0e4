// Installing signal handlers, and stopping for job control. A signal that
// the parent had ignored (nohup, a shell running us in the background) stays
// ignored wherever a handler is only wanted while it is not.
#pragma once

#include <csignal>

namespace tv::signals {

using Handler = void (*)(int);

// Every signal whose default action ends the program from outside, and the
// ones that come from a fault of its own.
constexpr int TerminatingSignals[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT,   SIGALRM,
                                      SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};
constexpr int CrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// `handler` (or SIG_DFL, SIG_IGN) for `sig` with `flags`, nothing blocked
// meanwhile; `previous` (may be null) gets what was there. Async-signal-safe.
void Install(int sig, Handler handler, int flags, struct sigaction* previous = nullptr);

// The same unless the signal is ignored now: then it stays ignored and the
// result is false. `previous` gets what was there either way.
bool InstallUnlessIgnored(int sig, Handler handler, int flags, struct sigaction* previous = nullptr);

// Stops the program as SIGTSTP's default action does, until SIGCONT; then
// SIGTSTP is handled as it was before.
void StopForJobControl();

}  // namespace tv::signals
