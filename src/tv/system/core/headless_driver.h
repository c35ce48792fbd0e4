// The screen of the screen tests: cells in memory, input from a script of
// actions, a clock that only the script moves. When the script is used up,
// poll() throws HeadlessScriptEnd, which ends whatever loop is running.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "tv/system/core/driver.h"

namespace tv {

class HeadlessScriptEnd : public std::runtime_error {
public:
    HeadlessScriptEnd() : std::runtime_error("headless script ended") {}
};

class HeadlessDriver final : public ScreenDriver {
public:
    explicit HeadlessDriver(TPoint size = {80, 25}, DisplayMode mode = DisplayMode::Color);

    // ---- the script, consumed by poll() in order ----
    HeadlessDriver& key(uint16_t keyCode, uint16_t controlKeyState = 0);
    // Text as a terminal would send it: every character becomes the key event
    // the terminal driver would make of it (Cyrillic -> CP866, "\r" -> Enter),
    // a bracketed paste in it one paste event.
    HeadlessDriver& type(std::string_view utf8);
    // A bracketed paste of the text, delivered as the terminal driver delivers
    // one: a single evPaste event with the text made what a paste carries.
    HeadlessDriver& paste(std::string_view utf8);
    HeadlessDriver& mouseDown(TPoint where, uint8_t buttons = mbLeftButton, uint16_t controlKeyState = 0);
    HeadlessDriver& mouseUp(TPoint where, uint8_t buttonsStillHeld = 0);
    HeadlessDriver& mouseMove(TPoint where, uint8_t buttons = 0);
    HeadlessDriver& wheel(TPoint where, uint8_t direction);  // mwUp or mwDown
    HeadlessDriver& run(std::function<void()> callback);     // e.g. look at the screen mid-dialog
    // Time passing without input: a poll with a timeout moves the clock
    // (up to its timeout, which then ends the poll) instead of delivering an
    // event; a poll without one lets the whole time pass.
    HeadlessDriver& advance(uint64_t ms);
    HeadlessDriver& resize(TPoint size);  // the poll that reaches it returns Resized
    std::size_t actionsLeft() const { return script_.size(); }

    void setDisplayMode(DisplayMode mode) { mode_ = mode; }
    // For the pastes of later type() and paste() calls, as the terminal
    // driver's memory check sets it.
    void setPasteLimit(std::size_t bytes) { pasteLimit_ = bytes; }
    // The gadgets' figures: the time of day when the clock stood at 0 (it
    // moves on with advance()) and the free heap bytes.
    void setTimeOfDay(TimeOfDay atStart) { dayStart_ = atStart; }
    void setFreeHeapBytes(uint64_t bytes) { freeHeap_ = bytes; }
    void setToday(CalendarDate date) { today_ = date; }

    // ---- what is on the screen ----
    Cell cell(int x, int y) const;
    uint8_t attrAt(int x, int y) const { return cell(x, y).attr; }
    std::string rowText(int y) const;  // UTF-8, the full width
    // All rows as UTF-8 joined by '\n', each row's trailing blanks removed
    // (golden screens stay readable); no newline after the last row.
    std::string screenText() const;
    TPoint cursorPosition() const { return cursor_; }
    CursorShape cursorShape() const { return cursorShape_; }
    int presentCount() const { return presents_; }
    std::size_t cellsChangedByLastPresent() const { return lastChanged_; }
    std::size_t cellsChangedTotal() const { return totalChanged_; }
    int suspendCount() const { return suspends_; }
    int resumeCount() const { return resumes_; }
    bool suspended() const { return suspends_ > resumes_; }
    // The screen as it was when the terminal was last handed to a child.
    const std::string& screenTextAtSuspend() const { return screenAtSuspend_; }
    const std::string& systemClipboard() const { return clipboard_; }  // the last text offered

    // ---- ScreenDriver ----
    TPoint size() const override { return size_; }
    DisplayMode displayMode() const override { return mode_; }
    void present(const Cell* cells, int width, int height) override;
    void setCursor(TPoint where, CursorShape shape) override;
    PollResult poll(TEvent& event, int timeoutMs) override;
    uint64_t nowMs() const override { return clock_; }
    TimeOfDay timeOfDay() const override;
    uint64_t freeHeapBytes() const override { return freeHeap_; }
    CalendarDate today() const override { return today_; }
    void suspend() override {
        ++suspends_;
        screenAtSuspend_ = screenText();
    }
    void resume() override { ++resumes_; }
    void setClipboard(std::string_view utf8) override { clipboard_.assign(utf8); }

private:
    struct Action {
        enum Kind { Event, Paste, Run, Advance, Resize } kind;
        TEvent event{};
        std::string text{};  // of a paste
        std::function<void()> callback{};
        uint64_t ms = 0;
        TPoint size{};
    };
    HeadlessDriver& mouse(uint16_t what, TPoint where, uint8_t buttons, uint8_t wheel, uint16_t state);

    TPoint size_;
    DisplayMode mode_;
    std::size_t pasteLimit_ = SIZE_MAX;
    std::vector<Cell> screen_;
    std::deque<Action> script_;
    std::string pasted_;  // the text of the last paste delivered
    uint64_t clock_ = 0;
    TimeOfDay dayStart_{12, 0, 0};
    uint64_t freeHeap_ = 400000;
    CalendarDate today_{2024, 5, 17};
    TPoint cursor_{};
    CursorShape cursorShape_ = CursorShape::Hidden;
    int presents_ = 0;
    std::size_t lastChanged_ = 0;
    std::size_t totalChanged_ = 0;
    int suspends_ = 0;
    int resumes_ = 0;
    std::string screenAtSuspend_;
    std::string clipboard_;
};

}  // namespace tv
