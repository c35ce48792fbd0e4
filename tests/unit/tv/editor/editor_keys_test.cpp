// What the editing keys do to the text and the cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tv/base/commands.h"
#include "tv/editor/editor.h"

namespace tv {
namespace {

struct Key {
    uint16_t code;
    uint16_t shift = 0;
};

// One row of the table. The cursor is a byte offset into the text, so CR and LF count separately:
// in "ab\r\ncd" offset 4 is just before the c. A row that leaves out `selected` checks that no
// selection remains.
struct KeysCase {
    const char* name;
    std::string text;
    std::size_t cursor;
    std::vector<Key> keys;
    std::string expected;
    TPoint location;  // column, line of the cursor afterwards
    std::string selected = {};
};

class EditorKeys : public ::testing::TestWithParam<KeysCase> {};

// Sends the key through HandleEvent, so the mapping from key to editing action is tested along
// with the action.
void Press(TEditor& e, Key k) {
    TEvent ev;
    ev.what = evKeyDown;
    ev.keyDown = {k.code, k.shift};
    e.HandleEvent(ev);
}

TEST_P(EditorKeys, ChangeTextAndCursor) {
    const KeysCase& c = GetParam();
    TEditor e(TRect(0, 0, 20, 5), nullptr, nullptr, nullptr);
    e.Buffer.Load(c.text);
    // Equal ends place the cursor without selecting anything.
    e.SetSelect(c.cursor, c.cursor, false);
    for (Key k : c.keys) Press(e, k);
    EXPECT_EQ(e.Buffer.Text(), c.expected);
    EXPECT_EQ(e.CursorLocation(), c.location);
    EXPECT_EQ(e.Buffer.Text(e.Buffer.SelStart(), e.Buffer.SelEnd()), c.selected);
}

// The low byte 0x61 is the character and the high byte 0x1E the key's scan code. The Cyrillic row
// sends bare character codes instead, and both forms must type.
constexpr uint16_t A = 0x1E61;  // 'a' as the keyboard gives it

// In VerticalMovesKeepTheColumn offset 12 is column 9 of the middle line. Up reaches column 9, the
// end of the tab and x; two moves down stop at column 2 of the short "ab"; Up must then return to
// 9, so the wanted column outlives a short line. In DownIntoATabLandsBeforeIt column 3 falls
// within the tab's cells 0 to 7, so the cursor goes to 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditorKeys,
    ::testing::Values(
        KeysCase{"EnterKeepsTheIndentAndTheFilesLineEnd", "  \tab\r\nz", 5, {{kbEnter}}, "  \tab\r\n  \t\r\nz", {8, 1}},
        KeysCase{"EnterInAnLfFile", "x\ny", 1, {{kbEnter}, {A}}, "x\na\ny", {1, 1}},
        KeysCase{"BackspaceJoinsCrLfLines", "ab\r\ncd", 4, {{kbBack}}, "abcd", {2, 0}},
        KeysCase{"DelAtLineEndJoins", "ab\r\ncd", 2, {{kbDel}}, "abcd", {2, 0}},
        KeysCase{"CtrlYDeletesTheWholeLine", "one\ntwo\nthree", 5, {{kbCtrlY}}, "one\nthree", {0, 1}},
        KeysCase{"CtrlYOnTheLastLine", "one\ntwo", 5, {{kbCtrlY}}, "one\n", {0, 1}},
        KeysCase{"InsTogglesOverwrite", "abcd", 1, {{kbIns}, {A}, {A}, {kbIns}, {A}}, "aaaad", {4, 0}},
        KeysCase{"HomeAndEnd", "hello\nworld", 8, {{kbEnd}, {A}, {kbHome}, {A}}, "hello\naworlda", {1, 1}},
        // Up and down keep the screen column, across a tab.
        KeysCase{"VerticalMovesKeepTheColumn", "\tx\nabcdefghij\nab", 12, {{kbUp}, {kbDown}, {kbDown}, {kbUp}},
                 "\tx\nabcdefghij\nab", {9, 1}},
        KeysCase{"DownIntoATabLandsBeforeIt", "abcdef\n\tx", 3, {{kbDown}}, "abcdef\n\tx", {0, 1}},
        KeysCase{"ShiftSelectsAndTypingReplaces", "abcdef", 1, {{kbRight, kbShift}, {kbRight, kbShift}, {A}}, "aadef",
                 {2, 0}},
        KeysCase{"ShiftCtrlRightSelectsAWord", "one two", 0, {{kbCtrlRight, kbShift | kbCtrlShift}}, "one two", {4, 0},
                 "one "},
        KeysCase{"MovingWithoutShiftDropsTheSelection", "abc", 0, {{kbEnd, kbShift}, {kbLeft}}, "abc", {2, 0}},
        KeysCase{"CtrlPgDnAndCtrlPgUp", "a\nb\nc", 2, {{kbCtrlPgDn}, {A}, {kbCtrlPgUp}, {A}}, "aa\nb\nca", {1, 0}},
        KeysCase{"PgDnMovesAPage", "0\n1\n2\n3\n4\n5\n6\n7\n8\n9", 0, {{kbPgDn}}, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9", {0, 4}},
        KeysCase{"TabInsertsATab", "ab", 1, {{kbTab}}, "a\tb", {8, 0}},
        KeysCase{"CyrillicIsTyped", "", 0, {{0xAF}, {0xE0}}, "\xAF\xE0", {2, 0}},
        KeysCase{"CtrlAndAltCombinationsTypeNothing", "", 0, {{kbCtrlQ, kbCtrlShift}, {kbAltX, kbAltShift}}, "", {0, 0}}),
    [](const auto& p) { return std::string(p.param.name); });

// The clipboard is itself an editor, reached through a static pointer that editors share. What is
// selected in it is what a paste inserts.
class EditorClipboard : public ::testing::Test {
protected:
    void SetUp() override { TEditor::Clipboard = &clip; }
    // The pointer must not outlive `clip`, which is destroyed with the fixture.
    void TearDown() override { TEditor::Clipboard = nullptr; }

    void Command(TEditor& e, uint16_t command) {
        TEvent ev;
        ev.what = evCommand;
        ev.message.command = command;
        e.HandleEvent(ev);
    }
    TEditor clip{TRect(0, 0, 20, 5), nullptr, nullptr, nullptr};
    TEditor editor{TRect(0, 0, 20, 5), nullptr, nullptr, nullptr};
};

// Cutting 4 to 8 takes "two " with its space. The paste does not use up the clipboard, so pasting
// twice at the start gives "two two one three", where 8 to 11 is "one".
TEST_F(EditorClipboard, CutCopyPasteClearAndUndo) {
    editor.Buffer.Load("one two three");
    editor.SetSelect(4, 8, false);
    Command(editor, cmCut);
    EXPECT_EQ(editor.Buffer.Text(), "one three");
    EXPECT_EQ(clip.Buffer.Text(clip.Buffer.SelStart(), clip.Buffer.SelEnd()), "two ");
    editor.SetSelect(0, 0, false);
    Command(editor, cmPaste);
    Command(editor, cmPaste);
    EXPECT_EQ(editor.Buffer.Text(), "two two one three");
    // A new copy takes the clipboard's selection's place.
    editor.SetSelect(8, 11, false);
    Command(editor, cmCopy);
    EXPECT_EQ(clip.Buffer.Text(), "one");
    Command(editor, cmClear);
    EXPECT_EQ(editor.Buffer.Text(), "two two  three");
    // The first undo brings back the cleared "one", the second takes away the later of the two
    // pastes. The copy in between changed only the clipboard and is no step of its own.
    Command(editor, cmUndo);
    Command(editor, cmUndo);
    EXPECT_EQ(editor.Buffer.Text(), "two one three");
    EXPECT_TRUE(editor.Modified);
}

// Here the editor that gets the commands is also the clipboard, so source and target would be the
// same buffer. Both commands must leave its text alone.
TEST_F(EditorClipboard, TheClipboardDoesNotCopyOrPasteIntoItself) {
    clip.Buffer.Load("abc");
    clip.SetSelect(0, 2, false);
    Command(clip, cmCopy);
    Command(clip, cmPaste);
    EXPECT_EQ(clip.Buffer.Text(), "abc");
}

}  // namespace
}  // namespace tv
