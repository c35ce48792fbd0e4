// SGR and X10 mouse reports become the framework's mouse events, and the
// reader remembers the held buttons, which a report names only one of.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tv/system/core/mouse_report.h"

namespace tv {
namespace {

// Column and row count from 1, while Expected::where counts from 0: 10,5 becomes {9, 4}. The code
// adds up a button (0 left, 1 middle, 2 right, 3 none), 4 for shift, 8 for alt, 16 for ctrl, 32
// for motion and 64 for the wheel, so 35 is motion with no button.
struct Sgr {
    int code, column, row;
    bool release;
};

struct Expected {
    uint16_t what;  // evNothing: no event
    // The buttons still held after the report, not the one it names: letting go of left while
    // right is down expects mbRightButton.
    uint8_t buttons = 0;
    TPoint where{};
    uint8_t wheel = 0;
    uint16_t shift = 0;
};

// Each row is a run of reports read by one reader, in order.
struct ReportRun {
    const char* name;
    std::vector<Sgr> reports;
    // One entry per report; a report that yields nothing keeps its place with evNothing.
    std::vector<Expected> events;
};

void ExpectEvent(const std::optional<TEvent>& got, const Expected& want, const std::string& where) {
    if (want.what == evNothing) {
        EXPECT_FALSE(got.has_value()) << where;
        return;
    }
    // ASSERT leaves this helper before the empty optional is dereferenced below; the calling test
    // still goes on with its next report.
    ASSERT_TRUE(got.has_value()) << where;
    EXPECT_EQ(got->what, want.what) << where;
    EXPECT_EQ(got->mouse.buttons, want.buttons) << where;
    EXPECT_EQ(got->mouse.where, want.where) << where;
    EXPECT_EQ(got->mouse.wheel, want.wheel) << where;
    EXPECT_EQ(got->mouse.controlKeyState, want.shift) << where;
}

TEST(MouseReport, SgrReportsInOrder) {
    const ReportRun runs[] = {
        {"left click", {{0, 1, 1, false}, {0, 1, 1, true}},
         {{evMouseDown, mbLeftButton, {0, 0}}, {evMouseUp, 0, {0, 0}}}},
        {"right and middle buttons", {{2, 10, 5, false}, {1, 10, 5, false}},
         {{evMouseDown, mbRightButton, {9, 4}}, {evMouseDown, mbRightButton | mbMiddleButton, {9, 4}}}},
        {"release names its button; the other stays held", {{0, 3, 3, false}, {2, 3, 3, false}, {0, 3, 3, true}},
         {{evMouseDown, mbLeftButton, {2, 2}},
          {evMouseDown, mbLeftButton | mbRightButton, {2, 2}},
          {evMouseUp, mbRightButton, {2, 2}}}},
        {"drag", {{0, 5, 5, false}, {32, 6, 5, false}, {0, 6, 5, true}},
         {{evMouseDown, mbLeftButton, {4, 4}}, {evMouseMove, mbLeftButton, {5, 4}}, {evMouseUp, 0, {5, 4}}}},
        {"motion without a button forgets a missed release", {{0, 5, 5, false}, {35, 7, 7, false}},
         {{evMouseDown, mbLeftButton, {4, 4}}, {evMouseMove, 0, {6, 6}}}},
        {"wheel up and down; its releases are dropped", {{64, 2, 2, false}, {65, 2, 2, false}, {64, 2, 2, true}},
         {{evMouseWheel, 0, {1, 1}, mwUp}, {evMouseWheel, 0, {1, 1}, mwDown}, {evNothing}}},
        {"wheel while a button is held reports it", {{0, 1, 1, false}, {65, 1, 1, false}},
         {{evMouseDown, mbLeftButton, {0, 0}}, {evMouseWheel, mbLeftButton, {0, 0}, mwDown}}},
        {"sideways wheel is no event", {{66, 1, 1, false}, {67, 1, 1, false}}, {{evNothing}, {evNothing}}},
        {"a press of no known button is no event", {{3, 1, 1, false}}, {{evNothing}}},
        {"modifiers: shift, alt, ctrl", {{4, 1, 1, false}, {8, 1, 1, false}, {16, 1, 1, false}},
         {{evMouseDown, mbLeftButton, {0, 0}, 0, kbShift},
          {evMouseDown, mbLeftButton, {0, 0}, 0, kbAltShift},
          {evMouseDown, mbLeftButton, {0, 0}, 0, kbCtrlShift}}},
        {"positions off the screen's top left are clamped", {{0, 0, 0, false}}, {{evMouseDown, mbLeftButton, {0, 0}}}},
        {"a negative code is no event", {{-1, 1, 1, false}}, {{evNothing}}},
        {"far columns beyond X10's reach", {{0, 1000, 300, false}}, {{evMouseDown, mbLeftButton, {999, 299}}}},
    };
    for (const ReportRun& run : runs) {
        ASSERT_EQ(run.reports.size(), run.events.size()) << run.name;
        // Held buttons carry over from report to report, so the reader must last for the whole
        // run, as the drag needs, and must not reach into the next one.
        MouseReportReader reader;
        for (std::size_t i = 0; i < run.reports.size(); ++i) {
            const Sgr& r = run.reports[i];
            ExpectEvent(reader.sgr(r.code, r.column, r.row, r.release), run.events[i],
                        std::string(run.name) + ", report " + std::to_string(i + 1));
        }
    }
}

TEST(MouseReport, X10ReleaseReleasesEveryButton) {
    MouseReportReader reader;
    // Bytes as sent: code + 32, column + 32, row + 32 (1-based).
    ExpectEvent(reader.x10(32 + 0, 32 + 4, 32 + 2), {evMouseDown, mbLeftButton, {3, 1}}, "left down");
    // Left was not released, so the mask grows to both buttons. Column byte 36 less 32 is 4, which
    // is 3 counted from zero.
    ExpectEvent(reader.x10(32 + 2, 32 + 4, 32 + 2), {evMouseDown, mbLeftButton | mbRightButton, {3, 1}}, "right down");
    // Code 3 says that something was released but not what, so both buttons go at once, unlike an
    // SGR release, which names its button.
    ExpectEvent(reader.x10(32 + 3, 32 + 5, 32 + 2), {evMouseUp, 0, {4, 1}}, "release");
    ExpectEvent(reader.x10(32 + 64, 32 + 1, 32 + 1), {evMouseWheel, 0, {0, 0}, mwUp}, "wheel up");
    // One 32 is the offset of the byte, the other the motion flag; without the offset 35 is left,
    // motion with no button. Without the flag the same 3 would be a release.
    ExpectEvent(reader.x10(32 + 32 + 3, 32 + 9, 32 + 9), {evMouseMove, 0, {8, 8}}, "motion, no button");
}

}  // namespace
}  // namespace tv
