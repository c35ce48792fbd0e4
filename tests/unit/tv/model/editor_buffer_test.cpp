#include <gtest/gtest.h>

#include <random>
#include <string>

#include "text/cp866.h"
#include "tv/model/editor_buffer.h"

namespace tv {
namespace {

using namespace text::literals;

std::string Cp(std::string_view s) { return std::string(s); }

// The line starts of a plain string, as the buffer must report them.
std::vector<std::size_t> ModelLineStarts(const std::string& s) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') starts.push_back(i + 1);
    return starts;
}

void ExpectMatchesModel(const EditorBuffer& b, const std::string& model) {
    ASSERT_EQ(b.Text(), model);
    const auto starts = ModelLineStarts(model);
    ASSERT_EQ(b.LineCount(), starts.size());
    for (std::size_t l = 0; l < starts.size(); ++l) ASSERT_EQ(b.LineStart(l), starts[l]) << "line " << l;
    for (std::size_t pos = 0; pos <= model.size(); pos += 61) {
        const auto it = std::upper_bound(starts.begin(), starts.end(), pos);
        ASSERT_EQ(b.LineOf(pos), std::size_t(it - starts.begin()) - 1) << "pos " << pos;
    }
    // FindChar looks on both sides of the gap, wherever the gap is.
    for (std::size_t from = 0; from <= model.size(); from += 37) {
        const std::size_t to = std::min(model.size(), from + 100), at = model.find('\n', from);
        ASSERT_EQ(b.FindChar('\n', from, to), std::min(at, to)) << "from " << from;
    }
}

TEST(EditorBuffer, RandomEditsKeepTextAndLineIndexInStep) {
    // Inserts and deletes anywhere (the gap moves both ways and grows past
    // its first size), checked against a plain string after every edit.
    std::mt19937 rng(5);
    EditorBuffer b;
    std::string model;
    const std::string pieces[] = {"a", "\n", "xy\nz", "\r\n", "long line without a break ", std::string(5000, 'q')};
    for (int step = 0; step < 400; ++step) {
        const std::size_t pos = model.empty() ? 0 : rng() % (model.size() + 1);
        if (rng() % 3 != 0) {
            const std::string& piece = pieces[rng() % std::size(pieces)];
            b.Select(pos, pos);
            b.InsertText(piece);
            model.insert(pos, piece);
        } else {
            const std::size_t to = std::min(model.size(), pos + rng() % 40);
            b.Select(pos, to);
            const std::size_t from = b.SelStart(), end = b.SelEnd();  // normalised off "\r\n" middles
            b.DeleteSelection();
            model.erase(from, end - from);
        }
        ExpectMatchesModel(b, model);
    }
}

TEST(EditorBuffer, LoadIndexesLinesAndResetsState) {
    EditorBuffer b;
    b.InsertText("old");
    b.Load("one\r\ntwo\nthree");
    EXPECT_EQ(b.LineCount(), 3u);
    EXPECT_EQ(b.Text(b.LineStart(0), b.LineEnd(0)), "one");  // the "\r" is part of the break
    EXPECT_EQ(b.Text(b.LineStart(1), b.LineEnd(1)), "two");
    EXPECT_EQ(b.LineEnd(2), b.Length());
    EXPECT_EQ(b.Cursor(), 0u);
    EXPECT_FALSE(b.CanUndo());
    EXPECT_EQ(b.LineBreak(), "\r\n");
    b.Load("a\nb\r\n");
    EXPECT_EQ(b.LineBreak(), "\n");  // the first break decides
    b.Load("no break");
    EXPECT_EQ(b.LineBreak(), "\n");
}

TEST(EditorBuffer, CrLfIsOneStepAndNeverSplit) {
    EditorBuffer b;
    b.Load("ab\r\ncd");
    EXPECT_EQ(b.NextChar(2), 4u);
    EXPECT_EQ(b.PrevChar(4), 2u);
    EXPECT_EQ(b.Normalize(3), 2u);
    b.SetCursor(3, false);
    EXPECT_EQ(b.Cursor(), 2u);
    b.Select(1, 3);
    EXPECT_EQ(b.SelEnd(), 2u);
    // Backspace at the start of the second line joins the lines.
    b.SetCursor(4, false);
    b.DeleteRange(b.PrevChar(4), 4);
    EXPECT_EQ(b.Text(), "abcd");
    // A lone "\r" is an ordinary character.
    b.Load("a\rb");
    EXPECT_EQ(b.LineCount(), 1u);
    EXPECT_EQ(b.NextChar(1), 2u);
}

TEST(EditorBuffer, SelectionGrowsFromItsAnchorAndInsertReplacesIt) {
    EditorBuffer b;
    b.Load("hello world");
    b.SetCursor(6, false);
    b.SetCursor(11, true);
    EXPECT_EQ(b.Text(b.SelStart(), b.SelEnd()), "world");
    b.SetCursor(3, true);  // back past the anchor
    EXPECT_EQ(b.SelStart(), 3u);
    EXPECT_EQ(b.SelEnd(), 6u);
    b.InsertText("p, ");
    EXPECT_EQ(b.Text(), "help, world");
    EXPECT_FALSE(b.HasSelection());
    EXPECT_EQ(b.Cursor(), 6u);
    b.InsertText("big ", true);
    EXPECT_EQ(b.Text(b.SelStart(), b.SelEnd()), "big ");
    b.SetCursor(0, false);
    EXPECT_FALSE(b.HasSelection());
}

TEST(EditorBuffer, OverwriteReplacesCharactersButNotLineBreaks) {
    EditorBuffer b;
    b.Load("ab\r\ncd");
    b.SetCursor(1, false);
    b.Type('X', true);
    b.Type('Y', true);  // at the line's end: inserted before the break
    b.Type('Z', false);
    EXPECT_EQ(b.Text(), "aXYZ\r\ncd");
}

TEST(EditorBuffer, WordMovesTreatCyrillicAsLetters) {
    EditorBuffer b;
    b.Load(Cp("Привет, мир_2 -- end"_cp));
    std::size_t p = b.NextWord(0);
    EXPECT_EQ(p, 8u);
    p = b.NextWord(p);
    EXPECT_EQ(p, 17u);
    EXPECT_EQ(b.PrevWord(p), 8u);
    EXPECT_EQ(b.PrevWord(10), 8u);
    EXPECT_EQ(b.PrevWord(8), 0u);
    EXPECT_EQ(b.NextWord(17), b.Length());
    EXPECT_EQ(b.WordEnd(9), 13u);  // "мир_2" from its second letter
    EXPECT_EQ(b.WordEnd(7), 7u);   // on a blank: no word
}

TEST(EditorBuffer, TypingRunUndoesAsOneStepAndMovingStartsAnother) {
    EditorBuffer b;
    b.Load("x");
    b.SetCursor(1, false);
    for (char c : std::string("abc")) b.Type(c, false);
    b.SetCursor(0, false);
    b.Type('>', false);
    EXPECT_EQ(b.Text(), ">xabc");
    b.Undo();
    EXPECT_EQ(b.Text(), "xabc");
    EXPECT_EQ(b.Cursor(), 0u);
    b.Undo();
    EXPECT_EQ(b.Text(), "x");
    EXPECT_EQ(b.Cursor(), 1u);
    EXPECT_FALSE(b.CanUndo());
}

TEST(EditorBuffer, BackspaceAndDeleteRunsUndoAsOneStep) {
    EditorBuffer b;
    b.Load("0123456789");
    b.SetCursor(5, false);
    for (int i = 0; i < 3; ++i) b.DeleteRange(b.PrevChar(b.Cursor()), b.Cursor());
    EXPECT_EQ(b.Text(), "0156789");
    for (int i = 0; i < 2; ++i) b.DeleteRange(b.Cursor(), b.NextChar(b.Cursor()));
    EXPECT_EQ(b.Text(), "01789");
    b.Undo();
    EXPECT_EQ(b.Text(), "0156789");
    b.Undo();
    EXPECT_EQ(b.Text(), "0123456789");
    EXPECT_EQ(b.Cursor(), 5u);
}

TEST(EditorBuffer, UndoRestoresTheSelectionThatWasReplaced) {
    EditorBuffer b;
    b.Load("keep this");
    b.Select(5, 9);
    b.InsertText("that");
    b.Undo();
    EXPECT_EQ(b.Text(), "keep this");
    EXPECT_EQ(b.SelStart(), 5u);
    EXPECT_EQ(b.SelEnd(), 9u);
}

TEST(EditorBuffer, RedoTakesBackUndosUntilTheNextEdit) {
    EditorBuffer b;
    b.Load("a");
    b.SetCursor(1, false);
    b.InsertText("b");
    b.InsertText("c");
    b.Undo();
    b.Undo();
    EXPECT_EQ(b.Text(), "a");
    b.Redo();
    EXPECT_EQ(b.Text(), "ab");
    EXPECT_EQ(b.Cursor(), 2u);
    b.Undo();  // a redone step undoes again
    EXPECT_EQ(b.Text(), "a");
    b.Redo();
    b.InsertText("x");  // a new edit ends what can be redone
    EXPECT_FALSE(b.CanRedo());
    EXPECT_EQ(b.Text(), "abx");
}

// A placeholder (a character CP866 lacks) is one step for every move and
// never split, however the position arrives.
TEST(EditorBuffer, PlaceholderIsOneStepAndNeverSplit) {
    EditorBuffer b;
    b.Load(std::string("a\0\xF0\x9F\x98\x80" "b", 7));  // a, an emoji, b
    EXPECT_EQ(b.NextChar(1), 6u);
    EXPECT_EQ(b.PrevChar(6), 1u);
    for (std::size_t inside = 2; inside < 6; ++inside) EXPECT_EQ(b.Normalize(inside), 1u) << inside;
    b.Select(0, 4);
    EXPECT_EQ(b.SelEnd(), 1u);
    b.SetCursor(6, false);
    b.DeleteRange(b.PrevChar(6), 6);
    EXPECT_EQ(b.Text(), "ab");
    // A stray 0x00 that comes in is made a placeholder of its own.
    b.InsertText(std::string("\0", 1));
    EXPECT_EQ(b.Text(), std::string("a\0\xC0\x80" "b", 5));
}

TEST(EditorBuffer, UndoCanBeSwitchedOff) {
    EditorBuffer b;
    b.InsertText("a");
    EXPECT_TRUE(b.CanUndo());
    b.SetUndoEnabled(false);
    EXPECT_FALSE(b.CanUndo());
    b.InsertText("b");
    b.DeleteRange(0, 1);
    EXPECT_FALSE(b.CanUndo());
    EXPECT_EQ(b.Text(), "b");
}

}  // namespace
}  // namespace tv
