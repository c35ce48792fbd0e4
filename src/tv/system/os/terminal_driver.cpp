#include "tv/system/os/terminal_driver.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <curses.h>
#include <term.h>

#include "tv/system/core/attribute_style.h"
#include "tv/system/core/known_terminals.h"
#include "tv/system/core/screen_writer.h"
#include "tv/system/os/terminal_charset.h"
#include "tv/system/os/os_memory.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/os_time.h"
#include "tv/system/os/raw_mode.h"
#include "tv/system/os/signal_handlers.h"
#include "tv/system/os/signal_pipe.h"
#include "tv/system/os/terminal_charset.h"
#include "tv/system/os/terminal_environment.h"
#include "tv/system/os/terminal_guard.h"
#include "tv/system/os/termination.h"

namespace tv {

namespace {

// How long the rest of a sequence is waited for: ESCDELAY, as in curses programs.
int EscapeDelay() {
    const std::optional<std::string> setting = GetEnv("ESCDELAY");
    return EscapeTimeoutFromSetting(setting ? std::optional<std::string_view>(*setting) : std::nullopt);
}

// Paste in brackets. xterm: Alt sends ESC (saved first, restored on the way out).
constexpr std::string_view EnterModes = "\x1b[?1036s\x1b[?1036h\x1b[?2004h";
constexpr std::string_view LeaveModes = "\x1b[?2004l\x1b[?1036r";
// Mouse: clicks, drags and all motion, as SGR reports.
constexpr std::string_view EnterMouse = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view LeaveMouse = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

// GNU screen, while mouse reporting is on, holds a lone Esc until the next
// key comes (it waits to see whether a mouse report begins) and has no
// timeout for it; Esc then seems dead, and Esc followed by a letter arrives
// as Alt with that letter. The keyboard matters more: inside screen the
// mouse stays off. tmux does not hold Esc.

// The signal handlers only wake poll(), which does the work: one byte for
// a size change, another for a stop asked for by job control.
constexpr char WakeResize = 1, WakeStop = 2;

void OnWindowChange(int) { SignalPipe::Notify(WakeResize); }
void OnStopRequest(int) { SignalPipe::Notify(WakeStop); }

// terminfo's delays ("$<50>" in vt100's clear) are for real serial lines:
// sent as they stand, they would show.
std::string WithoutPadding(std::string s) {
    for (std::size_t at = s.find("$<"); at != std::string::npos; at = s.find("$<", at)) {
        const std::size_t end = s.find('>', at);
        if (end == std::string::npos) break;
        if (s.find_first_not_of("0123456789.*/", at + 2) != end) {
            at += 2;
            continue;
        }
        s.erase(at, end + 1 - at);
    }
    return s;
}

std::string Capability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    return s && s != reinterpret_cast<const char*>(-1) ? WithoutPadding(s) : std::string();
}

bool Flag(const char* name) { return tigetflag(const_cast<char*>(name)) > 0; }

// DECSCUSR with a shape number, from the terminal's Ss capability.
std::string CursorStyle(const std::string& ss, int shape) {
    if (ss.empty()) return {};
    const char* s = tiparm(ss.c_str(), shape);
    return s ? WithoutPadding(s) : std::string();
}

}  // namespace

// The terminal: its settings, its capabilities from terminfo, and the
// writer that turns frames into its bytes.
struct TerminalDriver::Terminal {
    int inFd = STDIN_FILENO;
    int outFd = STDOUT_FILENO;
    RawMode settings;
    SignalPipe wake;
    struct sigaction oldWinch {};
    struct sigaction oldStop {};
    struct sigaction programInt {};  // SIGINT's and SIGQUIT's handling while suspended
    struct sigaction programQuit {};
    int colours = 0;  // 16, 8 or 0 as used for drawing
    std::string enterScreen, leaveScreen;  // smcup / rmcup
    std::string enterModes, leaveModes;    // all that program mode turns on and off
    std::string emergencyLeave;
    TerminalCharset charset;
    std::unique_ptr<ScreenWriter> writer;
    std::string out;  // one frame's bytes, kept for its storage
    bool hasClipboard = false;  // the terminal takes OSC 52

    ~Terminal() {
        if (wake.ReadFd() < 0) return;  // the handlers come with the pipe
        sigaction(SIGWINCH, &oldWinch, nullptr);
        sigaction(SIGTSTP, &oldStop, nullptr);
    }
};

std::unique_ptr<ScreenDriver> OpenTerminalDriver(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "standard input and output must be a terminal";
        return nullptr;
    }
    const char* term = std::getenv("TERM");
    if (!term || !*term) {
        error = "the TERM environment variable is not set";
        return nullptr;
    }
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK || status <= 0) {
        error = std::string("unknown terminal type \"") + term + "\"";
        return nullptr;
    }
    // A terminal that cannot move its cursor (dumb, a printing terminal)
    // cannot show a screen.
    if (Capability("cup").empty() || tigetflag(const_cast<char*>("hc")) > 0) {
        error = std::string("terminal type \"") + term + "\" cannot show a full screen";
        return nullptr;
    }

    auto c = std::make_unique<TerminalDriver::Terminal>();
    if (!c->settings.Capture(c->inFd) || !c->wake.Open()) {
        error = std::string("cannot set up the terminal: ") + std::strerror(errno);
        return nullptr;
    }
    signals::Install(SIGWINCH, OnWindowChange, SA_RESTART, &c->oldWinch);
    signals::InstallUnlessIgnored(SIGTSTP, OnStopRequest, SA_RESTART, &c->oldStop);

    // Black-and-white sends no colour at all: the terminal's own colours stay.
    const char* noColorVariable = std::getenv("NO_COLOR");
    const bool noColor = noColorVariable && *noColorVariable;
    const int colors = tigetnum(const_cast<char*>("colors"));
    c->colours = noColor ? 0 : colors >= 16 ? 16 : colors >= 8 ? 8 : 0;
    const DisplayMode mode = DisplayModeFor(noColor, c->colours);

    c->charset = CharsetForCodeset(LocaleCodeset());  // as the locale's codeset is
    WriterCaps caps;
    caps.mode = mode;
    caps.colours = c->colours;
    caps.eraseLine = !Capability("el").empty();
    caps.bce = Flag("bce");
    // What the terminal does beyond its terminfo entry.
    const TerminalFeatures known = KnownTerminalFeatures(CurrentTerminalEnvironment());
    // tmux and screen are often run with the outer terminal's TERM, whose
    // REP they do not carry out.
    caps.repeat = !Capability("rep").empty() && !known.multiplexer;
    caps.autoWrap = Flag("am") && Flag("xenl");
    // Synchronized updates where terminfo says the terminal has them.
    caps.synchronized = !Capability("Sync").empty();
    caps.hideCursor = Capability("civis");
    caps.showCursor = Capability("cnorm");
    std::string ss = Capability("Ss");
    if (ss.empty() && known.cursorShape) ss = "\x1b[%p1%d q";
    caps.underlineCursor = CursorStyle(ss, 4);
    caps.blockCursor = CursorStyle(ss, 2);
    // Shape 0 is the user's own; terminfo's Se names one shape (xterm's is
    // a steady block).
    caps.normalCursor = CursorStyle(ss, 0);
    caps.glyphs = c->charset.glyphs;
    c->hasClipboard = !Capability("Ms").empty() || known.clipboard;
    c->enterScreen = Capability("smcup");
    // Without an alternate screen (vt100, linux, ansi) the last frame would
    // stay, the shell's next line glued to the status line: clear it.
    c->leaveScreen = c->enterScreen.empty() ? Capability("clear") : Capability("rmcup");
    c->writer = std::make_unique<ScreenWriter>(caps);
    const bool mouse = known.terminal != KnownTerminal::Screen;
    // The keypad transmit mode, as every curses program sets it: st, for one,
    // sends its editing keys as terminfo names them only then.
    c->enterModes = c->enterScreen + std::string(EnterModes) + (mouse ? std::string(EnterMouse) : "") +
                    Capability("smkx");
    c->leaveModes = Capability("rmkx") + (mouse ? std::string(LeaveMouse) : "") + std::string(LeaveModes) +
                    c->writer->leave() + c->leaveScreen;
    c->emergencyLeave = c->leaveModes;
    return std::unique_ptr<ScreenDriver>(new TerminalDriver(std::move(c), mode));
}

TerminalDriver::TerminalDriver(std::unique_ptr<Terminal> terminal, DisplayMode mode)
    : terminal_(std::move(terminal)),
      mode_(mode),
      input_(terminal_->inFd, terminal_->wake.ReadFd(), MonotonicMs, &terminal_->charset, EscapeDelay()) {
    updateSize();
    // Said before the program's screen hides it, so that it shows after.
    if (claimed_ != size_)
        PrintErrorLine(std::string(program_invocation_short_name) + ": the terminal claims " +
                       std::to_string(claimed_.X) + " x " + std::to_string(claimed_.Y) +
                       " cells; the screen is cut to " + std::to_string(size_.X) + " x " + std::to_string(size_.Y));
    enterModes();
}

void TerminalDriver::deferTermination() { termination::Defer(); }

std::string ClipboardSequence(std::string_view utf8) {
    constexpr std::size_t Longest = 100000;  // terminals and tmux take about this much
    constexpr char Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (utf8.size() > Longest) return {};
    std::string out = "\x1b]52;c;";
    for (std::size_t i = 0; i < utf8.size(); i += 3) {
        uint32_t n = uint32_t(uint8_t(utf8[i])) << 16;
        if (i + 1 < utf8.size()) n |= uint32_t(uint8_t(utf8[i + 1])) << 8;
        if (i + 2 < utf8.size()) n |= uint32_t(uint8_t(utf8[i + 2]));
        out += Digits[(n >> 18) & 63];
        out += Digits[(n >> 12) & 63];
        out += i + 1 < utf8.size() ? Digits[(n >> 6) & 63] : '=';
        out += i + 2 < utf8.size() ? Digits[n & 63] : '=';
    }
    out += "\x07";
    return out;
}

void TerminalDriver::setClipboard(std::string_view utf8) {
    // Only terminals known to take it (terminfo's Ms, or the table of known
    // terminals); the Linux console, for one, would show it.
    if (suspended_ || !terminal_->hasClipboard) return;
    WriteAll(terminal_->outFd, ClipboardSequence(utf8));
}

TerminalDriver::~TerminalDriver() {
    if (!suspended_) leaveModes();
}

// Program mode: raw input, the alternate screen, mouse and paste reports.
void TerminalDriver::enterModes() {
    terminal_->settings.Enter(TCSANOW);
    WriteAll(terminal_->outFd, terminal_->enterModes);
    terminal_->writer->invalidate();
    terminal_guard::Arm(terminal_->outFd, terminal_->settings.Original(), terminal_->emergencyLeave);
}

void TerminalDriver::leaveModes() {
    terminal_guard::Disarm();
    WriteAll(terminal_->outFd, terminal_->leaveModes);
    terminal_->settings.Leave(TCSANOW);
}

bool TerminalDriver::updateSize() {
    winsize ws{};
    TPoint now = size_;
    if (ioctl(terminal_->outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
        now = {ws.ws_col, ws.ws_row};
    } else if (size_.X == 0) {
        const int termCols = tigetnum(const_cast<char*>("cols")), termRows = tigetnum(const_cast<char*>("lines"));
        now = {termCols > 0 ? termCols : 80, termRows > 0 ? termRows : 24};
    }
    claimed_ = now;
    now = {std::min(now.X, MaxScreenSide), std::min(now.Y, MaxScreenSide)};
    const bool changed = now != size_;
    size_ = now;
    if (changed) terminal_->writer->invalidate();
    return changed;
}

void TerminalDriver::present(const Cell* cells, int width, int height) {
    if (suspended_ || width != size_.X || height != size_.Y) return;  // a frame for another size is stale
    frame_.assign(cells, cells + std::size_t(width) * std::size_t(height));
    flushFrame();
}

void TerminalDriver::flushFrame() {
    if (frame_.size() != std::size_t(size_.X) * std::size_t(size_.Y)) return;
    std::string& out = terminal_->out;
    out.clear();
    terminal_->writer->frame(frame_.data(), size_.X, size_.Y, cursor_, cursorShape_, out);
    if (!out.empty()) WriteAll(terminal_->outFd, out);
}

void TerminalDriver::setCursor(TPoint where, CursorShape shape) {
    if (where == cursor_ && shape == cursorShape_) return;
    cursor_ = where;
    cursorShape_ = shape;
    if (!suspended_) flushFrame();
}

uint64_t TerminalDriver::nowMs() const { return MonotonicMs(); }
TimeOfDay TerminalDriver::timeOfDay() const { return LocalTimeOfDay(); }
uint64_t TerminalDriver::freeHeapBytes() const { return FreeHeapBytes(); }

PollResult TerminalDriver::poll(TEvent& event, int timeoutMs) {
    const uint64_t start = MonotonicMs();
    for (;;) {
        if (resizedWhileAway_) {
            resizedWhileAway_ = false;
            return PollResult::Resized;
        }
        int left = -1;
        if (timeoutMs >= 0) left = int(std::max<int64_t>(0, int64_t(timeoutMs) - int64_t(MonotonicMs() - start)));
        switch (input_.poll(event, left)) {
            case TerminalInput::Status::Event: return PollResult::Event;
            case TerminalInput::Status::Timeout: return PollResult::Timeout;
            case TerminalInput::Status::Closed:                                // the terminal is gone
                if (termination::RequestHangUp()) return PollResult::Timeout;  // the caller keeps unsaved work
                terminal_guard::HangUp();
            case TerminalInput::Status::Wake: break;
        }
        const bool stop = terminal_->wake.Drain().find(WakeStop) != std::string::npos;
        if (stop && !suspended_) {
            stopForJobControl();
            return PollResult::Resized;  // everything is drawn anew
        }
        if (!suspended_ && updateSize()) return PollResult::Resized;
        if (termination::Requested() != 0) return PollResult::Timeout;  // the caller keeps unsaved work
    }
}

// While suspended the terminal is cooked and its keys send signals: the
// keyboard's interrupt and quit are for whatever runs meanwhile, never the
// end of this program.
void TerminalDriver::suspend() {
    if (suspended_) return;
    signals::Install(SIGINT, SIG_IGN, 0, &terminal_->programInt);
    signals::Install(SIGQUIT, SIG_IGN, 0, &terminal_->programQuit);
    leaveModes();
    suspended_ = true;
}

void TerminalDriver::stopForJobControl() {
    suspend();
    signals::StopForJobControl();
    resume();
}

void TerminalDriver::resume() {
    if (!suspended_) return;
    suspended_ = false;
    enterModes();
    sigaction(SIGINT, &terminal_->programInt, nullptr);
    sigaction(SIGQUIT, &terminal_->programQuit, nullptr);
    if (updateSize()) resizedWhileAway_ = true;
}

}  // namespace tv
