// Gives the terminal back however the program ends: a fatal or terminating
// signal, exit() from anywhere, or the normal path. Only one terminal is
// guarded at a time.
#pragma once

#include <string>

#include <termios.h>

namespace tv::terminal_guard {

// From now on, until Disarm(), a terminating signal or exit() writes
// `leaveSequence` to fd and puts back `original` terminal settings; a signal
// is then re-raised with its default action. Handlers and the atexit hook
// are installed once, on the first call.
void Arm(int fd, const termios& original, const std::string& leaveSequence);

// The terminal is in a sane state (suspended or closed): nothing to restore.
void Disarm();

// Work that must be done however the program ends, armed or not: run on a
// terminating signal (with its number) or at exit() (with 0), newest first
// (for hooks added and removed in nested order),
// before the terminal is given back. A hook must be async-signal-safe. Adding
// one installs the handlers too. At most MaxExitHooks at a time.
using ExitHook = void (*)(int signal);
constexpr int MaxExitHooks = 4;
bool AddExitHook(ExitHook hook);  // false when all places are taken
void RemoveExitHook(ExitHook hook);

// The terminal has gone away (its input ended or failed): ends the program
// as the hang-up signal does, also when the parent had it ignored.
[[noreturn]] void HangUp();

}  // namespace tv::terminal_guard
