#include "system_terminal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "picture_frame.h"
#include "tv/system/os/file_handle.h"
#include "tv/system/os/terminal_guard.h"

namespace vwr {
namespace {

constexpr long MaxFileBytes = 64L * 1024 * 1024;

// The signals that Wait() reports come through a pipe, one byte each.
int signalPipeWrite = -1;
constexpr char ResizeByte = 'r', StopByte = 's';

void Notify(char byte) {
    const int saved = errno;
    if (write(signalPipeWrite, &byte, 1) < 0) {
        // full: a wake-up is waiting already
    }
    errno = saved;
}

void OnResize(int) { Notify(ResizeByte); }
void OnStop(int) { Notify(StopByte); }

void Handle(int sig, void (*handler)(int), struct sigaction* old) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(sig, &sa, old);
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

void WriteAll(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        s.remove_prefix(std::size_t(n));
    }
}

}  // namespace

TerminalFacts GatherTerminalFacts() {
    TerminalFacts f;
    f.term = Env("TERM");
    f.colorTerm = Env("COLORTERM");
    f.termProgram = Env("TERM_PROGRAM");
    f.lcTerminal = Env("LC_TERMINAL");
    f.kittyWindow = std::getenv("KITTY_WINDOW_ID") != nullptr;
    f.multiplexer = std::getenv("TMUX") != nullptr || std::getenv("STY") != nullptr;
    f.linuxConsole = f.term == "linux";
    f.colours = TerminfoColours(f.term);
    f.override = Env("MARVOLIN_PICTURE");
    return f;
}

PictureFile ReadPictureFile(const char* name) {
    PictureFile file;
    if (name == nullptr || *name == '\0') {
        file.status = PictureFile::NoName;
        return file;
    }
    file.name = name;
    tv::FileHandle handle(name, tv::FileOpenMode::Read);
    if (!handle.IsOpen()) {
        file.status = handle.OpenError() == ENOENT ? PictureFile::Missing : PictureFile::Unreadable;
        return file;
    }
    const int64_t size = handle.Size();
    if (size > MaxFileBytes) {
        file.status = PictureFile::TooLarge;
        return file;
    }
    file.bytes.resize(size > 0 ? std::size_t(size) : 0);
    const long got = file.bytes.empty() ? 0 : handle.Read(file.bytes.data(), file.bytes.size());
    if (size < 0 || got < 0) file.status = PictureFile::Unreadable;
    else file.bytes.resize(std::size_t(got));
    return file;
}

struct SystemTerminal::State {
    termios original{};
    int wake[2] = {-1, -1};
    termios raw{};
    struct sigaction oldResize {};
    struct sigaction oldStop {};
};

std::unique_ptr<SystemTerminal> SystemTerminal::Open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "вход и выход программы должны быть терминалом";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    if (tcgetattr(STDIN_FILENO, &state->original) != 0 || pipe2(state->wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = "не удалось настроить терминал";
        return nullptr;
    }
    signalPipeWrite = state->wake[1];
    Handle(SIGWINCH, OnResize, &state->oldResize);
    Handle(SIGTSTP, OnStop, &state->oldStop);

    termios& raw = state->raw;
    raw = state->original;
    raw.c_lflag &= ~tcflag_t(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~tcflag_t(IXON | ICRNL | INLCR | IGNCR);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    // Keys typed before the picture came (and the reports of the click that
    // chose it) are not meant for it.
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
    tv::terminal_guard::Arm(STDOUT_FILENO, state->original, LeaveScreen(Output::Ascii));
    return std::unique_ptr<SystemTerminal>(new SystemTerminal(std::move(state)));
}

SystemTerminal::SystemTerminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

SystemTerminal::~SystemTerminal() {
    tv::terminal_guard::Disarm();
    tcsetattr(STDIN_FILENO, TCSAFLUSH, &state_->original);
    sigaction(SIGWINCH, &state_->oldResize, nullptr);
    sigaction(SIGTSTP, &state_->oldStop, nullptr);
    signalPipeWrite = -1;
    close(state_->wake[0]);
    close(state_->wake[1]);
}

void SystemTerminal::SetLeaveSequence(const std::string& leave) {
    tv::terminal_guard::Arm(STDOUT_FILENO, state_->original, leave);
}

ScreenSize SystemTerminal::Size() {
    winsize ws{};
    ScreenSize s;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        s.columns = ws.ws_col;
        s.rows = ws.ws_row;
        s.pixelWidth = ws.ws_xpixel;
        s.pixelHeight = ws.ws_ypixel;
    }
    return s;
}

void SystemTerminal::Write(std::string_view bytes) { WriteAll(STDOUT_FILENO, bytes); }

TerminalEvent SystemTerminal::Wait(int timeoutMs) {
    for (;;) {
        pollfd fds[2] = {{state_->wake[0], POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {TerminalEvent::Timeout, {}};
        if (fds[0].revents & POLLIN) {
            char drain[64];
            bool stop = false;
            for (ssize_t n; (n = read(state_->wake[0], drain, sizeof drain)) > 0;)
                stop = stop || std::string_view(drain, std::size_t(n)).find(StopByte) != std::string_view::npos;
            return {stop ? TerminalEvent::Stopped : TerminalEvent::Resized, {}};
        }
        char buf[4096];
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n > 0) return {TerminalEvent::Input, std::string(buf, std::size_t(n))};
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return {TerminalEvent::Closed, {}};
    }
}

void SystemTerminal::StopUntilContinued() {
    tcsetattr(STDIN_FILENO, TCSADRAIN, &state_->original);
    signal(SIGTSTP, SIG_DFL);
    raise(SIGTSTP);  // stops here; SIGCONT goes on
    Handle(SIGTSTP, OnStop, nullptr);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &state_->raw);
}

void PrintError(const std::string& line) { WriteAll(STDERR_FILENO, line + "\n"); }

}  // namespace vwr
