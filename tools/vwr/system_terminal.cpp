/*
 * Reads the environment and the picture file, and holds the terminal in raw mode while a
 * SystemTerminal lives. Open installs the signal handlers, enters raw mode and arms the guard; the
 * destructor undoes these steps. The handlers only put a byte into a pipe, and Wait polls that
 * pipe together with standard input, so signals and keys reach the caller as one stream of events.
 */
#include "system_terminal.h"

#include <cerrno>
#include <csignal>

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "picture_frame.h"
#include "tv/system/os/file_handle.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/raw_mode.h"
#include "tv/system/os/signal_handlers.h"
#include "tv/system/os/signal_pipe.h"
#include "tv/system/os/terminal_charset.h"
#include "tv/system/os/terminal_environment.h"
#include "tv/system/os/terminal_guard.h"

namespace vwr {
namespace {

constexpr long MaxFileBytes = 64L * 1024 * 1024;

// The signals that Wait() reports come through the signal pipe, one byte each.
constexpr char ResizeByte = 'r', StopByte = 's';

void OnResize(int) { tv::SignalPipe::Notify(ResizeByte); }
void OnStop(int) { tv::SignalPipe::Notify(StopByte); }

std::string Env(const char* name) { return tv::GetEnv(name).value_or(""); }

}  // namespace

TerminalFacts GatherTerminalFacts() {
    TerminalFacts f;
    tv::TerminalEnvironment env = tv::CurrentTerminalEnvironment();
    f.term = std::move(env.term);
    f.termProgram = std::move(env.termProgram);
    f.markers = std::move(env.markers);
    f.colorTerm = Env("COLORTERM");
    f.lcTerminal = Env("LC_TERMINAL");
    f.linuxConsole = f.term == "linux";
    f.colours = TerminfoColours(f.term);
    f.override = Env("MARVOLIN_PICTURE");
    f.codeset = tv::LocaleCodeset();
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
    // Checked before the buffer is sized, so the limit also bounds the allocation; exactly 64 MiB
    // still passes.
    if (size > MaxFileBytes) {
        file.status = PictureFile::TooLarge;
        return file;
    }
    // A negative size gets no buffer, and the test below turns it into Unreadable. An empty file
    // skips the read and keeps the default status.
    file.bytes.resize(size > 0 ? std::size_t(size) : 0);
    const long got = file.bytes.empty() ? 0 : handle.Read(file.bytes.data(), file.bytes.size());
    if (size < 0 || got < 0) file.status = PictureFile::Unreadable;
    else file.bytes.resize(std::size_t(got));
    return file;
}

struct SystemTerminal::State {
    tv::RawMode settings;
    tv::SignalPipe wake;
    struct sigaction oldResize {};
    struct sigaction oldStop {};
};

std::unique_ptr<SystemTerminal> SystemTerminal::Open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "вход и выход программы должны быть терминалом";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    if (!state->settings.Capture(STDIN_FILENO) || !state->wake.Open()) {
        error = "не удалось настроить терминал";
        return nullptr;
    }
    // The handlers write to the pipe, so they are installed only once it is open. SA_RESTART lets
    // interrupted reads and writes go on; poll fails with EINTR all the same, which Wait handles.
    tv::signals::Install(SIGWINCH, OnResize, SA_RESTART, &state->oldResize);
    tv::signals::InstallUnlessIgnored(SIGTSTP, OnStop, SA_RESTART, &state->oldStop);
    // Keys typed before the picture came (and the reports of the click that
    // chose it) are not meant for it.
    state->settings.Enter(TCSAFLUSH);
    // Until SetLeaveSequence replaces it, this sequence has no deletion of kitty images.
    tv::terminal_guard::Arm(STDOUT_FILENO, state->settings.Original(), LeaveScreen(Output::Ascii));
    return std::unique_ptr<SystemTerminal>(new SystemTerminal(std::move(state)));
}

SystemTerminal::SystemTerminal(std::unique_ptr<State> state) : state_(std::move(state)) {}

SystemTerminal::~SystemTerminal() {
    tv::terminal_guard::Disarm();
    // TCSAFLUSH throws away unread input, so that it does not end up at the shell.
    state_->settings.Leave(TCSAFLUSH);
    // state_ is destroyed only after this body, so the pipe outlives the handlers that write to
    // it.
    sigaction(SIGWINCH, &state_->oldResize, nullptr);
    sigaction(SIGTSTP, &state_->oldStop, nullptr);
}

void SystemTerminal::SetLeaveSequence(const std::string& leave) {
    tv::terminal_guard::Arm(STDOUT_FILENO, state_->settings.Original(), leave);
}

ScreenSize SystemTerminal::Size() {
    winsize ws{};
    ScreenSize s;
    // Some terminals report 0 for the pixel sizes, which is passed on as it is; without usable
    // columns and rows the defaults of ScreenSize stay.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
        s.columns = ws.ws_col;
        s.rows = ws.ws_row;
        s.pixelWidth = ws.ws_xpixel;
        s.pixelHeight = ws.ws_ypixel;
    }
    return s;
}

void SystemTerminal::Write(std::string_view bytes) { tv::WriteAll(STDOUT_FILENO, bytes); }

TerminalEvent SystemTerminal::Wait(int timeoutMs) {
    for (;;) {
        pollfd fds[2] = {{state_->wake.ReadFd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int ready = ::poll(fds, 2, timeoutMs);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return {TerminalEvent::Timeout, {}};
        if (fds[0].revents & POLLIN) {
            // A stop wins over a resize: for "rs" the answer is Stopped and the resize goes
            // unmentioned, so the size has to be asked for again after a stop.
            const bool stop = state_->wake.Drain().find(StopByte) != std::string::npos;
            return {stop ? TerminalEvent::Stopped : TerminalEvent::Resized, {}};
        }
        char buf[4096];
        // Also reached on a hang-up without data, where read gives 0 or an error and the result is
        // Closed. Long input is split at 4096 bytes, possibly inside an escape sequence.
        const ssize_t n = read(STDIN_FILENO, buf, sizeof buf);
        if (n > 0) return {TerminalEvent::Input, std::string(buf, std::size_t(n))};
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return {TerminalEvent::Closed, {}};
    }
}

void SystemTerminal::StopUntilContinued() {
    // TCSADRAIN lets pending output finish and, unlike TCSAFLUSH, keeps input typed ahead.
    state_->settings.Leave(TCSADRAIN);
    tv::signals::StopForJobControl();
    state_->settings.Enter(TCSADRAIN);
}

}  // namespace vwr
