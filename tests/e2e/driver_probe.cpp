// A small program on the real terminal driver for the end-to-end tests:
// a box with Cyrillic text in colour, and the code of every decoded key and
// mouse event written on screen as hex. Alt-R hands the terminal to the
// command interpreter (" /C bitmap.exe marvolin.emb") and takes it back.
// Alt-X quits.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp866.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/terminal_driver.h"

namespace {

using namespace text::literals;

// An off-screen picture of the whole screen: drawing only changes cells_, and show hands all of it
// to the driver at once.
class Canvas {
public:
    explicit Canvas(tv::TPoint size) : size_(size), cells_(std::size_t(size.X * size.Y)) {}

    void put(int x, int y, uint8_t ch, uint8_t attr) {
        // Clips each cell, so the fixed layout and long lines can run past a small terminal
        // without writing outside cells_.
        if (x >= 0 && y >= 0 && x < size_.X && y < size_.Y) cells_[std::size_t(y * size_.X + x)] = {ch, attr};
    }
    // One byte is one column, so text must already be CP866; UTF-8 would spread a Cyrillic letter
    // over two cells.
    void write(int x, int y, std::string_view cp866, uint8_t attr) {
        for (char c : cp866) put(x++, y, uint8_t(c), attr);
    }
    // Edges and a blank interior first, then the corners; w and h include the frame. Draw's box at
    // 1,1 of 30 x 5 has its right edge in column 30 and its bottom in row 5, leaving rows 2 to 4
    // for text.
    void box(int x, int y, int w, int h, uint8_t attr) {
        for (int i = 1; i < w - 1; ++i) {
            put(x + i, y, 0xCD, attr);
            put(x + i, y + h - 1, 0xCD, attr);
        }
        for (int j = 1; j < h - 1; ++j) {
            put(x, y + j, 0xBA, attr);
            put(x + w - 1, y + j, 0xBA, attr);
            for (int i = 1; i < w - 1; ++i) put(x + i, y + j, ' ', attr);
        }
        put(x, y, 0xC9, attr);
        put(x + w - 1, y, 0xBB, attr);
        put(x, y + h - 1, 0xC8, attr);
        put(x + w - 1, y + h - 1, 0xBC, attr);
    }
    void show(tv::ScreenDriver& d) const { d.present(cells_.data(), size_.X, size_.Y); }

private:
    tv::TPoint size_;
    std::vector<tv::Cell> cells_;
};

std::string Hex4(unsigned v) {
    // The mask keeps the number to four digits, which with the final zero fit the buffer: 0x2D
    // becomes "002D".
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", v & 0xFFFF);
    return buf;
}

void Draw(tv::ScreenDriver& d, const std::string& last, const std::string& history) {
    // The size is asked for on every draw, so a resized terminal gets a canvas that fits.
    Canvas c(d.size());
    c.box(1, 1, 30, 5, 0x1F);
    c.write(3, 2, "Привет, ФИДО! Ёё №"_cp, 0x1E);
    c.write(3, 3, "░▒▓█ ─│┌┐└┘ ▲▼►◄"_cp, 0x1A);
    c.write(3, 4, "mode "_cp, 0x1F);
    const char* mode = d.displayMode() == tv::DisplayMode::Color ? "color"
                       : d.displayMode() == tv::DisplayMode::BlackWhite ? "bw" : "mono";
    c.write(8, 4, mode, 0x1F);
    c.write(1, 7, "last: " + last, 0x07);
    c.write(1, 8, "keys:" + history, 0x07);
    c.write(1, 9, "size " + std::to_string(d.size().X) + "x" + std::to_string(d.size().Y), 0x07);
    c.show(d);
}

}  // namespace

// Draws once, then again after each poll that is not a timeout, until Alt-X. Without a driver it
// reports the error on stderr and returns 1.
int main() {
    std::string error;
    std::unique_ptr<tv::ScreenDriver> driver = tv::OpenTerminalDriver(error);
    if (!driver) {
        std::fprintf(stderr, "driver_probe: %s\n", error.c_str());
        return 1;
    }
    std::string last = "none", history;
    Draw(*driver, last, history);
    for (;;) {
        tv::TEvent ev;
        const tv::PollResult r = driver->poll(ev, 500);
        if (r == tv::PollResult::Timeout) continue;
        if (r == tv::PollResult::Event && ev.what == tv::evKeyDown) {
            if (ev.keyDown.keyCode == tv::kbAltX) break;
            if (ev.keyDown.keyCode == tv::kbAltR) {
                // The driver must let go of the terminal before the child runs and take it back
                // before the next Draw. That Draw is needed because the child may have written
                // over the screen; continue keeps Alt-R out of the key history.
                driver->suspend();
                const int status = tv::RunCommandInterpreter(" /C bitmap.exe marvolin.emb");
                driver->resume();
                last = "child exit " + std::to_string(status);
                Draw(*driver, last, history);
                continue;
            }
            last = "key " + Hex4(ev.keyDown.keyCode) + " state " + Hex4(ev.keyDown.controlKeyState);
            history += " " + Hex4(ev.keyDown.keyCode);
            // Each key adds five characters, so the last twelve stay: the thirteenth makes 65 and
            // the oldest five are cut.
            if (history.size() > 60) history.erase(0, history.size() - 60);
        } else if (r == tv::PollResult::Event && ev.what == tv::evPaste) {
            // The count is of all the pasted bytes, but only the first 40 are shown. That cut may
            // fall inside a UTF-8 character, which the lossy conversion has to cope with.
            const std::string_view text = ev.paste.view();
            last = "paste " + std::to_string(text.size()) + " bytes: " +
                   text::Utf8ToCp866Lossy(text.substr(0, std::min<std::size_t>(text.size(), 40)));
        } else if (r == tv::PollResult::Event) {
            // Any event other than a key or a paste is reported as a mouse event.
            last = "mouse " + Hex4(ev.what) + " at " + std::to_string(ev.mouse.where.X) + "," +
                   std::to_string(ev.mouse.where.Y) + " buttons " + Hex4(ev.mouse.buttons) + " wheel " +
                   Hex4(ev.mouse.wheel);
        }
        // A result that is neither an event nor a timeout also gets here, with last unchanged, and
        // just redraws.
        Draw(*driver, last, history);
    }
    return 0;
}
