/*
 * Queues input as scripted actions and plays them back through poll(), while the cells passed to
 * present() are kept in memory for inspection. The builder methods append to the back of script_
 * and return the driver, so calls can be chained; poll() takes from the front. Typed text is
 * decoded when it is queued, not when it is polled. Time, screen size and callbacks take their
 * effect only once poll() reaches their action, so whatever a test sets up applies in script
 * order.
 */
#include "tv/system/core/headless_driver.h"

#include <algorithm>

#include "text/cp866.h"
#include "tv/system/core/input_decoder.h"

namespace tv {

// Cells are stored row by row: with 80 columns, cell (5, 2) sits at 2 * 80 + 5 = 165.
HeadlessDriver::HeadlessDriver(TPoint size, DisplayMode mode)
    : size_(size), mode_(mode), screen_(std::size_t(size.X) * std::size_t(size.Y)) {}

HeadlessDriver& HeadlessDriver::key(uint16_t keyCode, uint16_t controlKeyState) {
    TEvent ev;
    ev.what = evKeyDown;
    ev.keyDown = {keyCode, controlKeyState};
    script_.push_back({Action::Event, ev});
    return *this;
}

// The decoder lives for this call only, so a sequence can't be split over two calls. The paste
// limit that counts is the one set now, not at poll time.
HeadlessDriver& HeadlessDriver::type(std::string_view utf8) {
    InputDecoder decoder(InputDecoder::DefaultEscapeTimeoutMs, pasteLimit_);
    std::vector<TEvent> events;
    decoder.feed(utf8, events);
    // Settles what feed() still holds: a lone Esc becomes a key only here, and a paste without its
    // end marker is closed.
    decoder.timeoutElapsed(events);
    for (const TEvent& ev : events) {
        if (ev.what == evPaste && !ev.paste.tooLong) {
            // Its text lives in the decoder: the script keeps a copy.
            Action a{Action::Paste};
            a.text = std::string(ev.paste.view());
            script_.push_back(std::move(a));
        } else {
            // A paste over the limit also goes this way, since it carries no text to copy.
            script_.push_back({Action::Event, ev});
        }
    }
    return *this;
}

// An empty text queues nothing, because the decoder drops empty pastes.
HeadlessDriver& HeadlessDriver::paste(std::string_view utf8) {
    return type("\x1b[200~" + std::string(utf8) + "\x1b[201~");
}

HeadlessDriver& HeadlessDriver::mouse(uint16_t what, TPoint where, uint8_t buttons, uint8_t wheel,
                                      uint16_t state) {
    TEvent ev;
    ev.what = what;
    ev.mouse.where = where;
    ev.mouse.buttons = buttons;
    ev.mouse.wheel = wheel;
    ev.mouse.controlKeyState = state;
    script_.push_back({Action::Event, ev});
    return *this;
}

HeadlessDriver& HeadlessDriver::mouseDown(TPoint where, uint8_t buttons, uint16_t controlKeyState) {
    return mouse(evMouseDown, where, buttons, 0, controlKeyState);
}

HeadlessDriver& HeadlessDriver::mouseUp(TPoint where, uint8_t buttonsStillHeld) {
    return mouse(evMouseUp, where, buttonsStillHeld, 0, 0);
}

HeadlessDriver& HeadlessDriver::mouseMove(TPoint where, uint8_t buttons) {
    return mouse(evMouseMove, where, buttons, 0, 0);
}

HeadlessDriver& HeadlessDriver::wheel(TPoint where, uint8_t direction) {
    return mouse(evMouseWheel, where, 0, direction, 0);
}

HeadlessDriver& HeadlessDriver::run(std::function<void()> callback) {
    Action a{Action::Run};
    a.callback = std::move(callback);
    script_.push_back(std::move(a));
    return *this;
}

HeadlessDriver& HeadlessDriver::advance(uint64_t ms) {
    Action a{Action::Advance};
    a.ms = ms;
    script_.push_back(a);
    return *this;
}

HeadlessDriver& HeadlessDriver::resize(TPoint size) {
    Action a{Action::Resize};
    a.size = size;
    script_.push_back(a);
    return *this;
}

Cell HeadlessDriver::cell(int x, int y) const {
    // The signs are tested before the casts below, which would turn -1 into a huge index.
    if (x < 0 || y < 0 || x >= size_.X || y >= size_.Y) return {};
    return screen_[std::size_t(y) * std::size_t(size_.X) + std::size_t(x)];
}

std::string HeadlessDriver::rowText(int y) const {
    std::string out;
    for (int x = 0; x < size_.X; ++x) text::AppendUtf8(out, text::Cp866Glyphs[cell(x, y).ch]);
    return out;
}

std::string HeadlessDriver::screenText() const {
    std::string out;
    for (int y = 0; y < size_.Y; ++y) {
        std::string row = rowText(y);
        // For a row of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole row is erased.
        row.erase(row.find_last_not_of(' ') + 1);
        if (y > 0) out += '\n';
        out += row;
    }
    return out;
}

// A frame smaller than the screen leaves the remaining cells as they were; a larger one is
// clipped.
void HeadlessDriver::present(const Cell* cells, int width, int height) {
    ++presents_;
    lastChanged_ = 0;
    const int w = std::min(width, size_.X), h = std::min(height, size_.Y);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Cell& shown = screen_[std::size_t(y) * std::size_t(size_.X) + std::size_t(x)];
            // The source steps by its own width: in a frame 100 wide, row 1 starts at cells[100],
            // yet at screen_[80] on an 80-column screen.
            const Cell c = cells[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            if (shown != c) {
                shown = c;
                ++lastChanged_;
            }
        }
    }
    totalChanged_ += lastChanged_;
}

TimeOfDay HeadlessDriver::timeOfDay() const {
    constexpr uint64_t SecondsPerDay = 24 * 60 * 60;
    const uint64_t start = uint64_t(dayStart_.hour) * 3600 + uint64_t(dayStart_.minute) * 60 + uint64_t(dayStart_.second);
    // Wraps at midnight: from 12:00:00, a clock of 43200000 ms gives 86400 % 86400 = 0, so
    // 0:00:00.
    const uint64_t t = (start + clock_ / 1000) % SecondsPerDay;
    return {int(t / 3600), int(t / 60 % 60), int(t % 60), int(clock_ % 1000)};
}

void HeadlessDriver::setCursor(TPoint where, CursorShape shape) {
    cursor_ = where;
    cursorShape_ = shape;
}

PollResult HeadlessDriver::poll(TEvent& event, int timeoutMs) {
    for (;;) {
        // Checked on every round, so actions added by a callback are still played.
        if (script_.empty()) throw HeadlessScriptEnd();
        Action& a = script_.front();
        switch (a.kind) {
            case Action::Event:
                event = a.event;
                script_.pop_front();
                return PollResult::Event;
            case Action::Paste:
                // The event points into pasted_, so its text holds only until the next paste is
                // delivered.
                pasted_ = std::move(a.text);
                script_.pop_front();
                event = TEvent{};
                event.what = evPaste;
                event.paste = {pasted_.data(), pasted_.size()};
                return PollResult::Event;
            case Action::Run: {
                std::function<void()> callback = std::move(a.callback);
                // Popped before the call, so a callback that itself polls goes on to the next
                // action instead of running again.
                script_.pop_front();
                callback();  // may add to the script or throw
                break;
            }
            case Action::Advance:
                // With 250 ms queued and a timeout of 100, two polls return Timeout; the third
                // adds the last 50 and goes on to the next action. A negative timeout lets all the
                // time pass.
                if (timeoutMs >= 0 && uint64_t(timeoutMs) <= a.ms) {
                    clock_ += uint64_t(timeoutMs);
                    a.ms -= uint64_t(timeoutMs);
                    if (a.ms == 0) script_.pop_front();
                    return PollResult::Timeout;
                }
                clock_ += a.ms;
                script_.pop_front();
                break;
            case Action::Resize:
                size_ = a.size;
                // Must change along with size_, whose width is used to index the cells; the old
                // contents are dropped.
                screen_.assign(std::size_t(size_.X) * std::size_t(size_.Y), Cell{});
                script_.pop_front();
                return PollResult::Resized;
        }
    }
}

}  // namespace tv
