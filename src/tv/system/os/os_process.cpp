#include "tv/system/os/os_process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>

#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include "tv/system/os/dos_files.h"
#include "tv/system/os/signal_handlers.h"
#include "tv/system/os/stopped_group.h"
#include "tv/system/os/terminal_guard.h"
#include "tv/system/os/termination.h"

namespace tv {

namespace {

constexpr std::string_view Blanks = " \t";

std::string_view Trim(std::string_view s) {
    const std::size_t start = s.find_first_not_of(Blanks);
    if (start == std::string_view::npos) return {};
    return s.substr(start, s.find_last_not_of(Blanks) - start + 1);
}

bool IsSwitchC(std::string_view word) { return word == "/C" || word == "/c"; }

volatile pid_t runningGroup = 0;  // the child's process group while it runs

// This program ended by a signal while a child runs: the child's group (the
// interpreter and the program it started) gets the signal too, and up to a
// second to give the terminal back first.
void EndChildToo(int sig) {
    const pid_t group = runningGroup;
    if (sig == 0 || group <= 0) return;
    kill(-group, sig);
    for (int tick = 0; tick < 100; ++tick) {
        waitpid(group, nullptr, WNOHANG);  // our child leaves the group once reaped
        if (kill(-group, 0) != 0) return;
        const timespec pause{0, 10 * 1000 * 1000};
        nanosleep(&pause, nullptr);
    }
}

// Whether this program's group has the terminal in the foreground.
bool HaveTerminal() { return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp(); }

// Hands the terminal's foreground to `group`. Done from the background it
// would raise SIGTTOU, which is ignored meanwhile. False when the terminal
// is gone.
bool GiveTerminal(pid_t group) {
    struct sigaction old {};
    signals::Install(SIGTTOU, SIG_IGN, 0, &old);
    const bool given = tcsetpgrp(STDIN_FILENO, group) == 0;
    sigaction(SIGTTOU, &old, nullptr);
    return given;
}

// Waits until `pid`, the leader of its own process group, ends; its status
// (128 + the signal when one ended it), or -1. When it or any other process
// of its group is stopped, this program stops too, as the job around it,
// and on SIGCONT hands the terminal over again and continues the group.
int WaitForJob(pid_t pid, bool terminal) {
    sigset_t childSignal, before;
    sigemptyset(&childSignal);
    sigaddset(&childSignal, SIGCHLD);
    sigprocmask(SIG_BLOCK, &childSignal, &before);  // so that it can be waited for
    int status = -1;
    for (;;) {
        int raw = 0;
        const pid_t r = waitpid(pid, &raw, WUNTRACED | WNOHANG);
        if (r < 0 && errno == EINTR) continue;
        if ((r == pid && WIFSTOPPED(raw)) || (r == 0 && GroupHasStoppedMember(pid))) {
            // The job's terminal settings go back with it, as a shell keeps them.
            termios modes{};
            const bool kept = terminal && tcgetattr(STDIN_FILENO, &modes) == 0;
            if (terminal) GiveTerminal(getpgrp());
            raise(SIGSTOP);
            if (kept) tcsetattr(STDIN_FILENO, TCSADRAIN, &modes);
            if (terminal) GiveTerminal(pid);
            kill(-pid, SIGCONT);
            continue;
        }
        if (r == 0) {
            // A grandchild's stop sends no signal here: looked for again soon.
            const timespec tick{0, 100 * 1000 * 1000};
            sigtimedwait(&childSignal, nullptr, &tick);
            continue;
        }
        if (r == pid) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        break;
    }
    sigprocmask(SIG_SETMASK, &before, nullptr);
    return status;
}

// Starts argv[0] (searched on PATH when it has no '/') and waits, as a job
// of its own: in its own process group, which has the terminal meanwhile, so
// that the keyboard's signals and a hang-up reach the child, and a signal
// that ends this program can end the child's whole group.
int Spawn(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const bool hooked = terminal_guard::AddExitHook(EndChildToo);

    const bool terminal = HaveTerminal();
    const pid_t pid = fork();
    if (pid == 0) {
        // Both sides set the group and the terminal: whichever runs first.
        setpgid(0, 0);
        if (terminal) GiveTerminal(getpid());
        for (int sig = 1; sig < NSIG; ++sig) signal(sig, SIG_DFL);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = -1;
    bool hungUp = false;
    if (pid > 0) {
        setpgid(pid, pid);
        if (terminal) GiveTerminal(pid);
        runningGroup = pid;
        termination::ForwardTo(pid);
        status = WaitForJob(pid, terminal);
        termination::ForwardTo(0);
        runningGroup = 0;
        hungUp = terminal && !GiveTerminal(getpgrp());
    }
    if (hooked) terminal_guard::RemoveExitHook(EndChildToo);
    // The terminal closed while the child had it, and its hang-up went to
    // the child's group alone: this program takes it as its own.
    if (hungUp) raise(SIGHUP);
    return status;
}

std::optional<std::string> FindInCurrentDirectory(const std::string& name) {
    const std::string onDisk = ResolveDosName(name);
    if (!IsRegularFile(onDisk)) return std::nullopt;
    return onDisk;
}

}  // namespace

std::string ExecutablePath() {
    std::unique_ptr<char, decltype(&free)> path(realpath("/proc/self/exe", nullptr), &free);
    return path ? std::string(path.get()) : std::string();
}

std::optional<std::string> GetEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::vector<std::string> InterpreterArguments(
    std::string_view tail, const std::string& interpreter,
    const std::function<std::optional<std::string>(const std::string&)>& findHere) {
    std::vector<std::string> args{interpreter};
    std::string_view rest = Trim(tail);
    const std::size_t firstEnd = rest.find_first_of(Blanks);
    if (IsSwitchC(rest.substr(0, firstEnd))) {
        std::string_view command = firstEnd == std::string_view::npos ? "" : Trim(rest.substr(firstEnd));
        const std::size_t progEnd = command.find_first_of(Blanks);
        const std::string program(command.substr(0, progEnd));
        std::string line(command);
        if (!program.empty() && program.find('/') == std::string::npos) {
            if (std::optional<std::string> here = findHere(program)) {
                line = "./" + *here + std::string(progEnd == std::string_view::npos ? "" : command.substr(progEnd));
            }
        }
        args.push_back("-c");
        args.push_back(line);
        return args;
    }
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of(Blanks);
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    }
    return args;
}

int RunCommandInterpreter(std::string_view tail) {
    const std::optional<std::string> comspec = GetEnv("COMSPEC");
    const std::string interpreter = comspec && !comspec->empty() ? *comspec : "/bin/sh";
    return Spawn(InterpreterArguments(tail, interpreter, FindInCurrentDirectory));
}

int RunProgram(const std::vector<std::string>& args) {
    if (args.empty() || args[0].find('/') == std::string::npos) return -1;  // never a search of PATH
    return Spawn(args);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void PrintErrorLine(std::string_view line) { PrintError(std::string(line) + '\n'); }
bool PrintOutput(std::string_view text) { return WriteAll(STDOUT_FILENO, text); }
bool PrintError(std::string_view text) { return WriteAll(STDERR_FILENO, text); }

int RunShell(std::string_view prompt) {
    PrintOutput(prompt);
    const std::optional<std::string> shell = GetEnv("SHELL");
    return Spawn({shell && !shell->empty() ? *shell : "/bin/sh"});
}

}  // namespace tv
