// The program itself and the programs it starts.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

std::string ExecutablePath();  // the running program, symbolic links resolved; empty if unknown
std::optional<std::string> GetEnv(const char* name);

// How a DOS command tail for the command interpreter becomes an argument
// vector: " /C prog args" -> {interpreter, "-c", "./prog args"} when `prog`
// (named without a directory) is found in the current directory, as DOS
// looked there first; `findHere` returns its spelling on disk. A tail
// without /C is passed as separate words.
std::vector<std::string> InterpreterArguments(
    std::string_view tail, const std::string& interpreter,
    const std::function<std::optional<std::string>(const std::string&)>& findHere);

// Runs the command interpreter (COMSPEC, else /bin/sh) with the tail and
// waits for it. The child runs as a job of its own: its own process group,
// which has the terminal meanwhile, with default signal handling. A signal
// that ends this program ends that group first (a deferred SIGTERM or SIGHUP
// is passed on to it at once); a stopped child stops this program too; a
// hang-up meanwhile ends it. Its exit status is returned (-1
// when it could not be started), for callers that care.
int RunCommandInterpreter(std::string_view tail);

// Runs a program (a path with a '/') with its arguments, as a job of its own
// in the same way, and waits for it.
int RunProgram(const std::vector<std::string>& args);

// One line on standard error (for the few messages that come before or
// after the screen is ours).
void PrintErrorLine(std::string_view line);
// All of the bytes to a descriptor, a write interrupted by a signal taken up
// again; a failed write gives up and gives false. Async-signal-safe.
bool WriteAll(int fd, std::string_view bytes);
// Text as it stands on standard output or standard error (no line end
// added); false when not all of it could be written.
bool PrintOutput(std::string_view text);
bool PrintError(std::string_view text);

// An interactive shell: SHELL, else /bin/sh, after printing the prompt on
// the plain terminal.
int RunShell(std::string_view prompt);

}  // namespace tv
