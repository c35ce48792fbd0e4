// What the viewer makes of the bytes the terminal sends: the answers to its
// question, and which input ends the showing.
#include "terminal_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vwr::InputMeaning;

// The device attributes reply, ending in c, is what makes the answer complete. A graphics reply
// alone is not enough, since the attributes are still to come.
TEST(QueryReplies, AreFoundAmongOtherBytesAndOnlyWhenComplete) {
    struct Case {
        const char* what;
        std::string bytes;
        bool complete, sixel, kitty;
    };
    // Sixel support is the attribute 4 as a whole parameter: 64;14;44 has the digit three times
    // but no such parameter. For graphics only OK counts, so EINVAL leaves kitty false while the
    // attributes after it are still read.
    const Case cases[] = {
        {"xterm as a VT340", "\x1b[?63;1;2;4;6;9;15;22c", true, true, false},
        {"without sixels", "\x1b[?62;22c", true, false, false},
        {"4 only as part of a number", "\x1b[?64;14;44c", true, false, false},
        {"kitty: graphics acknowledged, then attributes", "\x1b_Gi=31;OK\x1b\\\x1b[?62;c", true, false, true},
        {"graphics refused", "\x1b_Gi=31;EINVAL:bad\x1b\\\x1b[?62;4c", true, true, false},
        {"a key typed before the answer", "q\x1b[A\x1b[?62;4c", true, true, false},
        {"cut inside the attributes", "\x1b[?62;4", false, false, false},
        {"cut inside the graphics reply", "\x1b_Gi=31;O", false, false, false},
        {"only the graphics reply", "\x1b_Gi=31;OK\x1b\\", false, false, false},
        {"nothing", "", false, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<vwr::QueryReplies> r = vwr::ParseQueryReplies(c.bytes);
        // A mismatch ends the test here, so an empty result is never dereferenced below. Rows that
        // expect no result go on to the next one.
        ASSERT_EQ(r.has_value(), c.complete) << c.what;
        if (!r) continue;
        EXPECT_TRUE(r->answered) << c.what;
        EXPECT_EQ(r->sixel, c.sixel) << c.what;
        EXPECT_EQ(r->kittyGraphics, c.kitty) << c.what;
    }
}

TEST(ViewerInput, KeysAndClicksEndTheShowingRepliesAndMotionDoNot) {
    struct Case {
        const char* what;
        std::string bytes;
        InputMeaning meaning;
    };
    // In the mouse reports that start with <, a final M is a press and m a release. The button
    // number adds 32 for motion and 64 for the wheel, so 35 is motion with no button held and 32 a
    // drag with the left one. The older form has three bytes after M, each offset by 32: a space
    // is button 0, and # is 3, a release.
    const Case cases[] = {
        {"a letter", "x", InputMeaning::Action},
        {"Enter", "\r", InputMeaning::Action},
        {"a Cyrillic letter", "ж", InputMeaning::Action},
        {"an arrow", "\x1b[A", InputMeaning::Action},
        {"F1 in application mode", "\x1bOP", InputMeaning::Action},
        {"F5", "\x1b[15~", InputMeaning::Action},
        {"Alt-x", "\x1bx", InputMeaning::Action},
        {"a left click", "\x1b[<0;10;5M", InputMeaning::Action},
        {"a right click", "\x1b[<2;10;5M", InputMeaning::Action},
        {"a release", "\x1b[<0;10;5m", InputMeaning::Nothing},
        {"motion", "\x1b[<35;10;5M", InputMeaning::Nothing},
        {"a drag", "\x1b[<32;10;5M", InputMeaning::Nothing},
        {"the wheel", "\x1b[<64;10;5M", InputMeaning::Nothing},
        {"an X10 click", "\x1b[M !!", InputMeaning::Action},
        {"an X10 release", "\x1b[M#!!", InputMeaning::Nothing},
        {"a late device attributes reply", "\x1b[?62;4c", InputMeaning::Nothing},
        {"a late graphics reply", "\x1b_Gi=31;OK\x1b\\", InputMeaning::Nothing},
        {"a title report", "\x1b]l title\x1b\\", InputMeaning::Nothing},
        {"replies, then a key", "\x1b[?62c\x1b[<0;1;1mz", InputMeaning::Action},
        {"a lone Esc, for now", "\x1b", InputMeaning::Incomplete},
        {"half an arrow", "\x1b[", InputMeaning::Incomplete},
        {"half a click", "\x1b[<0;10", InputMeaning::Incomplete},
        {"half an X10 report", "\x1b[M ", InputMeaning::Incomplete},
        {"nothing", "", InputMeaning::Nothing},
    };
    // False means that more bytes may still come, so an unfinished sequence is reported as
    // Incomplete and not yet taken for a key.
    for (const Case& c : cases) EXPECT_EQ(vwr::ClassifyInput(c.bytes, false), c.meaning) << c.what;
}

// The flag changes only the verdict on unfinished input. The last check shows that a complete
// release still means Nothing.
TEST(ViewerInput, WhatStaysIncompleteCountsAsAKeyInTheEnd) {
    // Esc pressed alone, and a sequence that never got its end.
    EXPECT_EQ(vwr::ClassifyInput("\x1b", true), InputMeaning::Action);
    EXPECT_EQ(vwr::ClassifyInput("\x1b[<0;10", true), InputMeaning::Action);
    EXPECT_EQ(vwr::ClassifyInput("\x1b[<0;1;1m", true), InputMeaning::Nothing);
}

}  // namespace
