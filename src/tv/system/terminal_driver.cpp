#include "tv/system/terminal_driver.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <curses.h>
#include <term.h>

#include "text/cp866.h"
#include "tv/system/attribute_style.h"
#include "tv/system/os_time.h"
#include "tv/system/terminal_guard.h"

namespace tv {

namespace {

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
// mouse stays off. tmux does not hold Esc; the variables of both are passed
// down to what runs inside, so with both set the terminal type tells: screen
// names it "screen" or "screen.<outer terminal>".
bool InsideGnuScreen(std::string_view term) {
    const char* sty = std::getenv("STY");
    return sty && *sty && (!std::getenv("TMUX") || term.starts_with("screen"));
}

int winchPipeWrite = -1;

void OnWindowChange(int) {
    const int saved = errno;
    const char byte = 1;
    if (write(winchPipeWrite, &byte, 1) < 0) {
        // full pipe: a wake-up is already waiting
    }
    errno = saved;
}

void WriteAll(int fd, std::string_view s) {
    while (!s.empty()) {
        const ssize_t n = write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        s.remove_prefix(std::size_t(n));
    }
}

std::string Capability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    return s && s != reinterpret_cast<const char*>(-1) ? std::string(s) : std::string();
}

// ncursesw shows nothing but ASCII outside a UTF-8 locale.
void UseUtf8Locale() {
    std::setlocale(LC_ALL, "");
    const char* codeset = nl_langinfo(CODESET);
    if (codeset && std::strcmp(codeset, "UTF-8") == 0) return;
    if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

}  // namespace

struct TerminalDriver::Curses {
    SCREEN* screen = nullptr;
    int inFd = STDIN_FILENO;
    int outFd = STDOUT_FILENO;
    termios original{};
    int wake[2] = {-1, -1};
    struct sigaction oldWinch {};
    int colours = 0;  // 16, 8 or 0 as used for drawing
    std::string enterModes, leaveModes;
    std::string emergencyLeave;
    bool hasClipboard = false;  // terminfo's Ms: the terminal takes OSC 52

    ~Curses() {
        if (screen) {
            delscreen(screen);
            tcsetattr(inFd, TCSANOW, &original);
        }
        if (wake[0] >= 0) {
            sigaction(SIGWINCH, &oldWinch, nullptr);
            winchPipeWrite = -1;
            close(wake[0]);
            close(wake[1]);
        }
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
    const bool addressable = !Capability("cup").empty() && tigetflag(const_cast<char*>("hc")) <= 0;
    del_curterm(cur_term);
    if (!addressable) {
        error = std::string("terminal type \"") + term + "\" cannot show a full screen";
        return nullptr;
    }

    auto c = std::make_unique<TerminalDriver::Curses>();
    if (tcgetattr(c->inFd, &c->original) != 0 || pipe2(c->wake, O_NONBLOCK | O_CLOEXEC) != 0) {
        error = std::string("cannot set up the terminal: ") + std::strerror(errno);
        return nullptr;
    }
    // Our own handler, installed first, keeps ncurses from installing its own.
    winchPipeWrite = c->wake[1];
    struct sigaction sa{};
    sa.sa_handler = OnWindowChange;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &sa, &c->oldWinch);

    UseUtf8Locale();
    use_env(TRUE);
    use_tioctl(TRUE);
    c->screen = newterm(term, stdout, stdin);
    if (!c->screen) {
        error = std::string("cannot open terminal \"") + term + "\"";
        return nullptr;
    }
    set_term(c->screen);
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    typeahead(-1);
    mousemask(0, nullptr);
    curs_set(0);
    c->hasClipboard = !Capability("Ms").empty();

    // Black-and-white sends no colour at all: the terminal's own colours stay.
    const char* noColorVariable = std::getenv("NO_COLOR");
    const bool noColor = noColorVariable && *noColorVariable;
    if (!noColor && has_colors() && start_color() == OK && COLORS >= 8) {
        c->colours = COLORS >= 16 && COLOR_PAIRS > 256 ? 16 : COLOR_PAIRS >= 64 ? 8 : 0;
        // Pair 0 is then the terminal's own colours, which ncurses goes back
        // to after every refresh in fewer bytes; 16 colours never draw with it.
        if (c->colours == 16) use_default_colors();
    }
    const DisplayMode mode = DisplayModeFor(noColor, c->colours);
    const bool mouse = !InsideGnuScreen(term);
    // The keypad transmit mode, as every curses program sets it: st, for one,
    // sends its editing keys as terminfo names them only then.
    c->enterModes = std::string(EnterModes) + (mouse ? std::string(EnterMouse) : "") + Capability("smkx");
    c->leaveModes = Capability("rmkx") + (mouse ? std::string(LeaveMouse) : "") + std::string(LeaveModes);
    c->emergencyLeave = c->leaveModes + "\x1b[0m" + Capability("cnorm") + Capability("rmcup");
    return std::unique_ptr<ScreenDriver>(new TerminalDriver(std::move(c), mode));
}

TerminalDriver::TerminalDriver(std::unique_ptr<Curses> curses, DisplayMode mode)
    : curses_(std::move(curses)),
      mode_(mode),
      input_(curses_->inFd, curses_->wake[0], MonotonicMs),
      pairReady_(257, false) {
    updateSize();
    wrefresh(stdscr);  // enters the alternate screen
    enterModes();
}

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
    // Only terminals whose terminfo names the sequence (Ms) take it; the
    // Linux console, for one, would show it.
    if (suspended_ || !curses_->hasClipboard) return;
    WriteAll(curses_->outFd, ClipboardSequence(utf8));
}

TerminalDriver::~TerminalDriver() {
    if (!suspended_) {
        leaveModes();
        endwin();
    }
}

void TerminalDriver::enterModes() {
    WriteAll(curses_->outFd, curses_->enterModes);
    terminal_guard::Arm(curses_->outFd, curses_->original, curses_->emergencyLeave);
}

void TerminalDriver::leaveModes() {
    terminal_guard::Disarm();
    WriteAll(curses_->outFd, curses_->leaveModes);
}

bool TerminalDriver::updateSize() {
    winsize ws{};
    if (ioctl(curses_->outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS)) {
        resizeterm(ws.ws_row, ws.ws_col);
    }
    const TPoint now{std::max(COLS, 1), std::max(LINES, 1)};
    const bool changed = now != size_;
    size_ = now;
    if (changed) shown_.clear();
    return changed;
}

int TerminalDriver::pairFor(int fg, int bg) {
    const int n = curses_->colours;
    int pair;
    if (n == 16) {
        pair = 1 + bg * 16 + fg;
    } else {
        // 64 pairs for 8 colours: pair 0 is fixed to white on black, so count
        // foregrounds downwards from white.
        pair = bg * 8 + (7 - fg);
        if (pair == 0) return 0;
    }
    if (!pairReady_[std::size_t(pair)]) {
        init_extended_pair(pair, fg, bg);
        pairReady_[std::size_t(pair)] = true;
    }
    return pair;
}

void TerminalDriver::drawCell(int x, int y, const ShownCell& shown) {
    const CellStyle& style = shown.style;
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.dim) attrs |= A_DIM;
    if (style.underline) attrs |= A_UNDERLINE;
    if (style.reverse) attrs |= A_REVERSE;
    int pair = style.fg >= 0 ? pairFor(style.fg, style.bg) : 0;
    const wchar_t glyph[2] = {wchar_t(shown.glyph), L'\0'};
    cchar_t cc;
    setcchar(&cc, glyph, attrs, 0, &pair);
    // The bottom-right cell reports an error (the cursor cannot advance) but is drawn.
    mvwadd_wch(stdscr, y, x, &cc);
}

void TerminalDriver::present(const Cell* cells, int width, int height) {
    if (suspended_) return;
    const std::size_t total = std::size_t(size_.X) * std::size_t(size_.Y);
    const bool repaintAll = shown_.size() != total;
    if (repaintAll) {
        shown_.assign(total, Cell{});
        clearok(curscr, TRUE);
    }
    // The changed cells in the order ncurses sends them, so that each can
    // see its neighbours' colours.
    changed_.clear();
    const int w = std::min(width, size_.X), h = std::min(height, size_.Y);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Cell cell = cells[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            Cell& shown = shown_[std::size_t(y) * std::size_t(size_.X) + std::size_t(x)];
            if (!repaintAll && cell == shown) continue;
            shown = cell;
            changed_.push_back({x, y, ShowCell(cell, mode_, curses_->colours)});
        }
    }
    // ncurses starts every refresh from the normal attribute.
    for (std::size_t i = 0; i < changed_.size(); ++i) {
        ChangedCell& c = changed_[i];
        BorrowInvisibleColour(c.shown, i > 0 ? changed_[i - 1].shown.style : CellStyle{},
                              i + 1 < changed_.size() ? changed_[i + 1].shown.style : CellStyle{});
        drawCell(c.x, c.y, c.shown);
    }
    applyCursor();
    wrefresh(stdscr);
}

void TerminalDriver::applyCursor() {
    const bool visible = cursorShape_ != CursorShape::Hidden && cursor_.X >= 0 && cursor_.Y >= 0 &&
                         cursor_.X < size_.X && cursor_.Y < size_.Y;
    if (visible) wmove(stdscr, cursor_.Y, cursor_.X);
    leaveok(stdscr, !visible);  // a hidden cursor is not moved back after drawing
    curs_set(!visible ? 0 : cursorShape_ == CursorShape::Block ? 2 : 1);
}

void TerminalDriver::setCursor(TPoint where, CursorShape shape) {
    if (where == cursor_ && shape == cursorShape_) return;
    cursor_ = where;
    cursorShape_ = shape;
    if (suspended_) return;
    applyCursor();
    wrefresh(stdscr);
}

uint64_t TerminalDriver::nowMs() const { return MonotonicMs(); }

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
            case TerminalInput::Status::Wake: break;
        }
        char drain[64];
        while (read(curses_->wake[0], drain, sizeof drain) > 0) {
        }
        if (!suspended_ && updateSize()) return PollResult::Resized;
    }
}

void TerminalDriver::suspend() {
    if (suspended_) return;
    leaveModes();
    endwin();
    suspended_ = true;
}

void TerminalDriver::resume() {
    if (!suspended_) return;
    suspended_ = false;
    wrefresh(stdscr);  // back into program mode and the alternate screen
    clearok(curscr, TRUE);
    shown_.clear();
    enterModes();
    if (updateSize()) resizedWhileAway_ = true;
}

}  // namespace tv
