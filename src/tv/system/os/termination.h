// A hang-up, a request to terminate or any other signal that would end the
// program from outside (signals::TerminatingSignals) does not end it in the
// middle of whatever it is doing: the signal is noted, the event loop is
// woken, keeps the unsaved work and then ends the program.
#pragma once

namespace tv::termination {

// From now on; each such signal wakes the signal pipe (signal_pipe.h).
// SIGPIPE and SIGXFSZ are ignored from then on.
void Defer();
bool Defers(int sig);  // whether the signal is being deferred
int Requested();       // the signal that came, or 0
// The terminal went away without a signal (its input ended): taken as a
// hang-up when termination is deferred. False when it is not.
bool RequestHangUp();
// Ends the program as the signal would have.
[[noreturn]] void End(int sig);
// While a child program runs (0: none), the signal goes on to its process
// group at once, so that the child ends and the event loop gets back.
void ForwardTo(int processGroup);

}  // namespace tv::termination
