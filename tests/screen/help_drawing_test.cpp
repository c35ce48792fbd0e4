// How cross-references are painted when the text is scrolled sideways or a
// reference runs past the end of its line.
#include <string>

#include "help_screen.h"
#include "tv/base/commands.h"

namespace screen_test {
namespace {

using namespace tv;

constexpr uint8_t Normal = 0x30, Ref = 0x3E, Selected = 0x1E;

TEST_F(HelpScreen, ScrolledSidewaysAReferenceIsPaintedFromTheFirstVisibleColumn) {
    // A 60-column line: "abc" is a reference at column 0, "klmn" one at 10.
    HelpTopics topics;
    std::string line;
    for (int i = 0; i < 60; ++i) line += char('a' + i % 26);
    topics[0] = MakeTopic({{false, line + "\r"}, {false, "short\r"}}, {{10, 1, 3}, {10, 11, 4}});
    WriteReference(topics);
    Start().key(kbF1).run([&] { EXPECT_EQ(Driver().attrAt(TextX, TextY), Selected); });
    // The horizontal scroll bar takes Right: one column each.
    struct Case {
        int delta;
        uint8_t first, second;  // the first two cells of the row
    };
    for (Case c : {Case{2, Selected, Normal}, Case{3, Normal, Normal}}) {
        Driver().key(kbRight);
        if (c.delta == 2) Driver().key(kbRight);
        Driver().run([&, c] {
            ASSERT_EQ(Viewer()->Delta.X, c.delta);
            EXPECT_EQ(Text(TextX, TextY, 3), line.substr(std::size_t(c.delta), 3));
            EXPECT_EQ(Driver().attrAt(TextX, TextY), c.first) << c.delta;
            EXPECT_EQ(Driver().attrAt(TextX + 1, TextY), c.second) << c.delta;
            EXPECT_EQ(Driver().attrAt(TextX + 10 - c.delta, TextY), Ref);
            EXPECT_EQ(Driver().attrAt(TextX + 9 - c.delta, TextY), Normal);
            // "short" shows from the same column on.
            EXPECT_EQ(Trimmed(Text(TextX, TextY + 1, TextWidth)), std::string("short").substr(std::size_t(c.delta)));
        });
    }
    Run();
}

TEST_F(HelpScreen, AReferencePastTheEndOfItsLineIsPaintedOnItsRowOnly) {
    // "ab" then a CR, but the reference claims 5 characters.
    HelpTopics topics;
    topics[0] = MakeTopic({{false, "ab\rcd\r"}}, {{10, 1, 5}, {10, 5, 1}});
    WriteReference(topics);
    Start().key(kbF1).key(kbTab).run([&] {
        for (int i = 0; i < 5; ++i) EXPECT_EQ(Driver().attrAt(TextX + i, TextY), Ref) << i;
        EXPECT_EQ(Driver().attrAt(TextX + 5, TextY), Normal);
        EXPECT_EQ(Driver().attrAt(TextX, TextY + 1), Normal);  // "c": the first one does not go on here
        EXPECT_EQ(Driver().attrAt(TextX + 1, TextY + 1), Selected);  // "d" is the second reference
    });
    // Nor can it be clicked there.
    Driver().mouseDown({TextX, TextY + 1}).mouseUp({TextX, TextY + 1}).run([&] {
        EXPECT_EQ(Viewer()->Selected, 2);
    });
    Run();
}

}  // namespace
}  // namespace screen_test
