// The input line's editing keys, one table: each case starts from a text
// that was just given to the line (so all of it is selected, as on entry)
// and checks text, cursor, selection and sideways scrolling afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "program_fixture.h"
#include "text/cp866.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/input_line.h"

namespace {

using namespace text::literals;
using namespace tv;
using namespace std::string_literals;

// A key press as a test writes it: the key code and, when a modifier is held, the control key
// state. `{kbHome}` alone means that no modifier is down.
struct Key {
    uint16_t code;
    uint16_t shift = 0;
};

// The cast through uint8_t matters for CP866 letters, whose bytes are above 0x7F. Where char is
// signed, Ё (0xF0) would otherwise be sign-extended to 0xFFF0 and no longer be the code 0x00F0.
Key Char(char c) { return {uint16_t(uint8_t(c))}; }

// A snapshot of the line after the last key. Edit fills it by position, so the order of these
// fields must match its return statement. A cursor without a selection shows as selStart == selEnd
// == cur in the table.
struct Result {
    std::string data;
    int cur, selStart, selEnd, first;
};

// A line 12 cells wide shows 10 characters between its arrow cells.
Result Edit(std::string_view start, const std::vector<Key>& keys, int maxLen = 20) {
    TInputLine line(TRect(0, 0, 12, 1), maxLen);
    line.SetText(start);
    line.SetState(sfSelected, true);
    for (const Key& k : keys) {
        // A new event for each key: the line may change the event it is given, so one key's
        // outcome must not reach the next.
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = k.code;
        e.keyDown.controlKeyState = k.shift;
        line.HandleEvent(e);
    }
    return {line.Data, line.CurPos, line.SelStart, line.SelEnd, line.FirstPos};
}

// Each row gets its own input line from Edit. The rows that paste cut or copy their text first, so
// they do not depend on what an earlier row left in the clipboard.
TEST(InputLineKeys, EditingTable) {
    // One byte per letter in CP866, so cyr[0] and cyr[1] are whole letters. Plain UTF-8 literals
    // would give halves of them.
    const std::string cyr = std::string("Ёж"_cp);
    struct Case {
        const char* what;
        std::string start;
        std::vector<Key> keys;
        Result expected;
        // Last, so that a row can leave it out. In the row "ab\0«" the text is five bytes and the
        // limit four; a cut at four would leave half a placeholder, so the whole of it goes and
        // "ab" remains.
        int maxLen = 20;
    };
    // A row that does not start with Home, End or another moving key acts on the whole selected
    // text: a lone Del or Backspace empties the line. For scrolling, two letters typed after ten
    // digits put the cursor at 12, and with 10 cells shown the first visible position becomes 2.
    const Case cases[] = {
        {"entry selects all, typing replaces", "old", {Char('n')}, {"n", 1, 1, 1, 0}},
        {"Home cancels the selection", "abc", {{kbHome}, Char('x')}, {"xabc", 1, 1, 1, 0}},
        {"End then Backspace", "abc", {{kbEnd}, {kbBack}}, {"ab", 2, 2, 2, 0}},
        {"Backspace at the start does nothing", "abc", {{kbHome}, {kbBack}}, {"abc", 0, 0, 0, 0}},
        {"Del deletes under the cursor", "abc", {{kbHome}, {kbDel}}, {"bc", 0, 0, 0, 0}},
        {"Del at the end does nothing", "abc", {{kbEnd}, {kbDel}}, {"abc", 3, 3, 3, 0}},
        {"Del on a selection deletes it all", "abc", {{kbDel}}, {"", 0, 0, 0, 0}},
        {"Left and Right stop at the ends", "ab", {{kbLeft}, {kbLeft}, {kbLeft}, {kbRight}}, {"ab", 1, 1, 1, 0}},
        {"Ins switches to overwriting", "abc", {{kbHome}, {kbIns}, Char('X'), Char('Y')}, {"XYc", 2, 2, 2, 0}},
        {"Shift+Left selects backwards", "abcd", {{kbEnd}, {kbLeft, kbLeftShift}, {kbLeft, kbLeftShift}},
         {"abcd", 2, 2, 4, 0}},
        {"Shift+Home then typing replaces the block", "abcd", {{kbLeft}, {kbHome, kbRightShift}, Char('z')},
         {"zd", 1, 1, 1, 0}},
        {"Shift+End from the start selects all", "abcd", {{kbHome}, {kbEnd, kbLeftShift}}, {"abcd", 4, 0, 4, 0}},
        {"Ctrl+Left goes to the word start", "one two", {{kbEnd}, {kbCtrlLeft}}, {"one two", 4, 4, 4, 0}},
        {"Ctrl+Left twice", "one two", {{kbEnd}, {kbCtrlLeft}, {kbCtrlLeft}}, {"one two", 0, 0, 0, 0}},
        {"Ctrl+Right goes to the next word", "one two", {{kbHome}, {kbCtrlRight}}, {"one two", 4, 4, 4, 0}},
        {"Ctrl+Y clears", "abc", {{kbCtrlY}}, {"", 0, 0, 0, 0}},
        {"WordStar Ctrl+S and Ctrl+G", "abc", {{kbHome}, {kbCtrlD}, {kbCtrlG}}, {"ac", 1, 1, 1, 0}},
        {"maximum length holds", "abc", {{kbEnd}, Char('d'), Char('e')}, {"abcd", 4, 4, 4, 0}, 4},
        {"Cyrillic is typed as CP866", "", {Char(cyr[0]), Char(cyr[1])}, {cyr, 2, 2, 2, 0}},
        // « as the editors hold it: a mark and its UTF-8 bytes, one character.
        {"a placeholder is one step and one Del", "a\0«b"s, {{kbHome}, {kbRight}, {kbRight}, {kbLeft}, {kbDel}},
         {"ab", 1, 1, 1, 0}},
        {"Backspace takes a placeholder whole", "a\0«"s, {{kbEnd}, {kbBack}}, {"a", 1, 1, 1, 0}},
        {"overwriting replaces a placeholder whole", "\0«b"s, {{kbHome}, {kbIns}, Char('x')}, {"xb", 1, 1, 1, 0}},
        {"the maximum length never splits one", "ab\0«"s, {}, {"ab", 2, 0, 2, 0}, 4},
        {"typing past the width scrolls", "0123456789", {{kbEnd}, Char('a'), Char('b')},
         {"0123456789ab", 12, 12, 12, 2}},
        {"Home scrolls back", "0123456789abc", {{kbHome}}, {"0123456789abc", 0, 0, 0, 0}},
        {"Backspace scrolls one back", "0123456789abc", {{kbBack}}, {"", 0, 0, 0, 0}},
        {"Alt with a letter is not typed", "abc", {{kbEnd}, {uint16_t('x'), kbAltShift}}, {"abc", 3, 3, 3, 0}},
        {"Shift+Del cuts and Shift+Ins pastes", "abcd",
         {{kbHome}, {kbRight, kbLeftShift}, {kbRight, kbLeftShift}, {kbShiftDel}, {kbEnd}, {kbShiftIns}},
         {"cdab", 4, 4, 4, 0}},
        {"Ctrl+Ins copies and keeps the text", "abcd", {{kbCtrlIns}, {kbEnd}, {kbShiftIns}},
         {"abcdabcd", 8, 8, 8, 0}},
    };
    for (const Case& c : cases) {
        const Result r = Edit(c.start, c.keys, c.maxLen);
        // EXPECT rather than ASSERT, so a failing row shows each field that differs and the later
        // rows still run.
        EXPECT_EQ(r.data, c.expected.data) << c.what;
        EXPECT_EQ(r.cur, c.expected.cur) << c.what;
        EXPECT_EQ(r.selStart, c.expected.selStart) << c.what;
        EXPECT_EQ(r.selEnd, c.expected.selEnd) << c.what;
        EXPECT_EQ(r.first, c.expected.first) << c.what;
    }
}

// A key that the line has no use for must leave the event as evKeyDown, so that whoever handles
// events after the line can still act on it, as a dialog does with Enter, Esc and Tab.
TEST(InputLineKeys, UnknownKeysPassOn) {
    TInputLine line(TRect(0, 0, 12, 1), 20);
    line.SetState(sfSelected, true);
    for (uint16_t code : {kbEnter, kbEsc, kbTab, kbF1, kbUp, kbDown, kbAltR}) {
        TEvent e;
        e.what = evKeyDown;
        e.keyDown.keyCode = code;
        line.HandleEvent(e);
        EXPECT_EQ(e.what, evKeyDown) << std::hex << code;
    }
}

class InputLineMouse : public tv::testing::ProgramTest {};

// The driver calls only queue up steps; they play once ExecuteDialog runs at the end. The checks
// are therefore lambdas in the queue, each seeing the line as it is between two steps.
TEST_F(InputLineMouse, DragSelectsAndDoubleClickSelectsAll) {
    auto* d = new TDialog(TRect(0, 0, 30, 6), "");
    // The dialog stands at the screen's origin, so positions inside it are screen positions as
    // well.
    auto* line = new TInputLine(TRect(2, 2, 22, 3), 40);
    d->Insert(line);
    line->SetText("hello world");
    // The line's text starts at its second cell: screen column 3, row 1 + 2.
    driver.mouseDown({5, 3}).mouseMove({9, 3}, mbLeftButton).mouseUp({9, 3});
    // Text column is screen column minus 3: pressing at 5 and releasing at 9 selects from 2 to 6,
    // which is "llo ".
    driver.run([&] {
        EXPECT_EQ(line->SelStart, 2);
        EXPECT_EQ(line->SelEnd, 6);
        EXPECT_EQ(line->CurPos, 6);
    });
    // The typed letter takes the place of the four selected characters, which leaves eight. The
    // double click below must therefore select 0 to 8.
    driver.type("X").run([&] { EXPECT_EQ(line->Data, "heXworld"); });
    driver.mouseDown({4, 3}).mouseUp({4, 3}).mouseDown({4, 3}).mouseUp({4, 3});
    driver.run([&] {
        EXPECT_EQ(line->SelStart, 0);
        EXPECT_EQ(line->SelEnd, 8);
    });
    try {
        // No step closes the dialog. The end of the script arrives as an exception, which is what
        // gets the test out of the modal loop.
        app.ExecuteDialog(d, nullptr);
    } catch (const HeadlessScriptEnd&) {
    }
}

TEST(InputLineRecord, LengthByteThenTextCutToMaxLen) {
    TInputLine line(TRect(0, 0, 12, 1), 5);
    // One length byte and room for the maximum of five characters, however short the text is.
    ASSERT_EQ(line.DataSize(), 6);
    const unsigned char in[6] = {7, 'a', 'b', 'c', 'd', 'e'};  // a damaged length is cut to the room there is
    line.SetData(in);
    EXPECT_EQ(line.Data, "abcde");
    line.Data = "xy";
    unsigned char out[6];
    line.GetData(out);
    // Only the length byte and the two characters it covers are checked. The array starts
    // uninitialised, and nothing here relies on the bytes after the text.
    EXPECT_EQ(out[0], 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(out + 1), 2), "xy");
}

}  // namespace
