// Moving through the reference in the help window: selecting cross-references
// with Tab, Shift-Tab and the mouse, following them, and going back.
#include <string>
#include <vector>

#include "help_screen.h"
#include "tv/base/commands.h"

namespace screen_test {
namespace {

using namespace tv;

constexpr uint8_t Normal = 0x30, Ref = 0x3E, Selected = 0x1E;
constexpr int ContentsRefRow = TextY + 2;

// The colours of the contents' three references, from their first cells.
std::vector<uint8_t> ContentsRefColours(const HeadlessDriver& d) {
    return {d.attrAt(TextX + AlphaColumn, ContentsRefRow), d.attrAt(TextX + BetaColumn, ContentsRefRow),
            d.attrAt(TextX + PictureColumn, ContentsRefRow)};
}

std::vector<uint8_t> SelectedAt(int n) {
    std::vector<uint8_t> colours(3, Ref);
    colours[std::size_t(n - 1)] = Selected;
    return colours;
}

TEST_F(HelpScreen, TabAndShiftTabMoveTheSelectionAndWrapAround) {
    WriteStandardReference();
    struct Step {
        uint16_t key;
        int selected;
    };
    Start().key(kbF1).run([&] { EXPECT_EQ(ContentsRefColours(Driver()), SelectedAt(1)); });
    for (Step s : {Step{kbTab, 2}, Step{kbTab, 3}, Step{kbTab, 1}, Step{kbShiftTab, 3}, Step{kbShiftTab, 2}}) {
        Driver().key(s.key).run([&, s] {
            EXPECT_EQ(ContentsRefColours(Driver()), SelectedAt(s.selected)) << s.selected;
            EXPECT_EQ(Trimmed(TextRow(0)), "Contents");
        });
    }
    Run();
}

TEST_F(HelpScreen, EnterOpensTheTargetAtItsTopWithTheFirstReferenceSelected) {
    WriteStandardReference();
    Start().key(kbF1).key(kbTab).key(kbEnter).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Beta line 01");
        EXPECT_EQ(Driver().attrAt(TextX + 5, TextY + 1), Selected);  // "line" on line 2
        EXPECT_EQ(Driver().attrAt(TextX + 5, TextY + 9), Ref);       // and on line 10
        EXPECT_EQ(Viewer()->Delta, TPoint({0, 0}));
    });
    Run();
}

TEST_F(HelpScreen, AClickSelectsADoubleClickFollowsAClickBesideDoesNothing) {
    WriteStandardReference();
    const TPoint beta{TextX + BetaColumn + 2, ContentsRefRow};
    const TPoint beside{TextX + BetaColumn + 5, ContentsRefRow};
    Start().key(kbF1).mouseDown(beta).mouseUp(beta).advance(1000).run([&] {
        EXPECT_EQ(ContentsRefColours(Driver()), SelectedAt(2));
        EXPECT_EQ(Trimmed(TextRow(0)), "Contents");
    });
    Driver().mouseDown(beside).mouseUp(beside).advance(1000).run([&] {
        EXPECT_EQ(ContentsRefColours(Driver()), SelectedAt(2));
    });
    Driver().mouseDown(beta).mouseUp(beta).mouseDown(beta).mouseUp(beta).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Beta line 01");
    });
    Run();
}

TEST_F(HelpScreen, AClickSelectsWithoutScrollingWhereTabWould) {
    // One line of 60 characters; the second reference runs past the right edge.
    HelpTopics topics;
    topics[0] = MakeTopic({{false, std::string(60, 'x') + "\r"}}, {{10, 1, 3}, {10, 41, 10}});
    WriteReference(topics);
    const TPoint second{TextX + 42, TextY};
    Start().key(kbF1).mouseDown(second).mouseUp(second).run([&] {
        EXPECT_EQ(Viewer()->Selected, 2);
        EXPECT_EQ(Viewer()->Delta, TPoint({0, 0}));
        EXPECT_EQ(Driver().attrAt(TextX + 40, TextY), Selected);
        EXPECT_EQ(Driver().attrAt(TextX + 45, TextY), Selected);  // painted up to the edge
    });
    // Reached by the keyboard it is scrolled in, to end one column before the edge.
    Driver().key(kbTab).key(kbShiftTab).run([&] {
        EXPECT_EQ(Viewer()->Delta, TPoint({5, 0}));
        EXPECT_EQ(Driver().attrAt(TextX + 35, TextY), Selected);
        EXPECT_EQ(Driver().attrAt(TextX + 44, TextY), Selected);
        EXPECT_EQ(Driver().attrAt(TextX + 45, TextY), Normal);
    });
    // The first reference, now left of the view, starts the view again.
    Driver().key(kbTab).run([&] { EXPECT_EQ(Viewer()->Delta, TPoint({0, 0})); });
    Run();
}

TEST_F(HelpScreen, AReferenceAboveTheViewBecomesItsTopRow) {
    WriteStandardReference();
    // In Beta: to line 30 (the bottom row), then around to line 2.
    Start().key(kbF1).key(kbTab).key(kbEnter).key(kbTab).key(kbTab).key(kbTab).run([&] {
        EXPECT_EQ(Viewer()->Delta, TPoint({0, 1}));
        EXPECT_EQ(Trimmed(TextRow(0)), "Beta line 02");
        EXPECT_EQ(Driver().attrAt(TextX + 5, TextY), Selected);
    });
    Run();
}

TEST_F(HelpScreen, BackShowsTheTopicAgainWithTheFollowedReferenceInView) {
    WriteStandardReference();
    // Beta's third reference lies on line 30, below the 16 rows.
    Start().key(kbF1).key(kbTab).key(kbEnter).key(kbTab).key(kbTab).run([&] {
        EXPECT_EQ(Trimmed(TextRow(15)), "Beta line 30");
        EXPECT_EQ(Driver().attrAt(TextX + 5, TextY + 15), Selected);
    });
    Driver().key(kbEnter).run([&] { EXPECT_EQ(Trimmed(TextRow(0)), "Alpha"); });
    Driver().key(kbAltF1).run([&] {
        EXPECT_EQ(Viewer()->Selected, 3);
        EXPECT_EQ(Trimmed(TextRow(15)), "Beta line 30");
        EXPECT_EQ(Driver().attrAt(TextX + 5, TextY + 15), Selected);
    });
    Driver().key(kbAltF1).run([&] {
        EXPECT_EQ(Trimmed(TextRow(0)), "Contents");
        EXPECT_EQ(ContentsRefColours(Driver()), SelectedAt(2));
    });
    Run();
}

TEST_F(HelpScreen, ARightClickOnAReferenceSelectsNothing) {
    WriteStandardReference();
    const TPoint beta{TextX + BetaColumn, ContentsRefRow};
    Start().key(kbF1).mouseDown(beta, mbRightButton).mouseUp(beta).run([&] {
        EXPECT_EQ(ContentsRefColours(Driver()), SelectedAt(1));
    });
    Run();
}

}  // namespace
}  // namespace screen_test
