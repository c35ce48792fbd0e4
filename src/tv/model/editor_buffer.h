// The text of an editor (CP866 with placeholders, editor_text.h) in a gap
// buffer, an index of line starts, the cursor and the selection, an undo
// history, and searching.
// Pure data and rules, no drawing, so that every editing rule can be tested
// on its own and stays fast on files of many megabytes.
//
// Line ends are kept as the file has them: "\n" and "\r\n" both end a line,
// and the cursor and the selection never stop between the "\r" and the "\n"
// of a pair. A lone "\r" is an ordinary character. Nor do they ever stop
// inside a placeholder.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

// The editor flags; the search dialogs show the low four bits.
constexpr uint16_t efCaseSensitive = 0x0001, efWholeWordsOnly = 0x0002, efPromptOnReplace = 0x0004,
                   efReplaceAll = 0x0008, efDoReplace = 0x0010, efBackupFiles = 0x0100;

class EditorBuffer {
public:
    EditorBuffer();

    // ---- content -------------------------------------------------------------
    // New content: cursor at the start, nothing selected, no undo history.
    void Load(std::string_view text);
    // The same, taking storage[0, length) as the text and the rest of the
    // storage as room to grow, so that a file's text is never copied.
    void Adopt(std::vector<char>&& storage, std::size_t length);
    std::size_t Length() const { return data_.size() - GapLength(); }
    char At(std::size_t pos) const { return pos < gapStart_ ? data_[pos] : data_[pos + GapLength()]; }
    std::string Text(std::size_t from, std::size_t to) const;
    std::string Text() const { return Text(0, Length()); }
    // The first `ch` in [from, to), or `to` when there is none; fast on long lines.
    std::size_t FindChar(char ch, std::size_t from, std::size_t to) const;

    // ---- lines (counted from 0) -------------------------------------------
    std::size_t LineCount() const { return lineStarts_.size(); }
    std::size_t LineOf(std::size_t pos) const;
    std::size_t LineStart(std::size_t line) const { return lineStarts_[line]; }
    // Where the line's break begins (its "\r\n" or "\n"), or the text's end.
    std::size_t LineEnd(std::size_t line) const;
    // The break that the text uses first; "\n" when it has none.
    std::string_view LineBreak() const;

    // ---- moving over characters and words ----------------------------------
    std::size_t NextChar(std::size_t pos) const;  // a "\r\n" is one step
    std::size_t PrevChar(std::size_t pos) const;
    std::size_t NextWord(std::size_t pos) const;  // start of the next word
    std::size_t PrevWord(std::size_t pos) const;  // start of this or the previous word
    std::size_t WordEnd(std::size_t pos) const;   // end of the word pos is in (pos when none)
    // pos moved off the middle of a "\r\n" pair or a placeholder.
    std::size_t Normalize(std::size_t pos) const;
    // The bytes the character at pos takes: 1, or a placeholder's length.
    std::size_t CharLength(std::size_t pos) const;
    bool IsWordAt(std::size_t pos) const;  // the character at pos is part of a word

    // ---- cursor and selection ------------------------------------------------
    std::size_t Cursor() const { return cursor_; }
    std::size_t SelStart() const { return std::min(anchor_, cursor_); }
    std::size_t SelEnd() const { return std::max(anchor_, cursor_); }
    bool HasSelection() const { return anchor_ != cursor_; }
    // Moves the cursor; with extend the selection grows or shrinks from its
    // anchor, without it the selection is dropped.
    void SetCursor(std::size_t pos, bool extend);
    // Selects [from, to) with the cursor at `to` (or at `from`).
    void Select(std::size_t from, std::size_t to, bool cursorAtStart = false);

    // ---- editing (each call is one undo step, except typing, see below) ----
    // The selection, if any, is replaced by the text; the cursor ends after
    // it, or the inserted text is selected.
    void InsertText(std::string_view text, bool selectInserted = false);
    // One typed character: like InsertText, but a run of typing at one place
    // undoes as one step; overwrite replaces the character under the cursor
    // (never a line break).
    void Type(char ch, bool overwrite);
    void DeleteSelection();
    // Removes [from, to) (normalised); the cursor goes to `from`. Runs of
    // Backspace or Del at one place undo as one step.
    void DeleteRange(std::size_t from, std::size_t to);

    // ---- undo ------------------------------------------------------------------
    bool CanUndo() const { return !undo_.empty(); }
    void Undo();  // restores the text, the cursor and the selection
    // Redo takes back the undos since the last edit, newest first.
    bool CanRedo() const { return !redo_.empty(); }
    void Redo();
    void SetUndoEnabled(bool on);
    bool UndoEnabled() const { return undoEnabled_; }

    // ---- searching ------------------------------------------------------------
    // The first match of `what` at or after `from`, with efCaseSensitive and
    // efWholeWordsOnly as the options say; without efCaseSensitive, Latin and
    // Cyrillic letters match either case.
    std::optional<std::size_t> Find(std::string_view what, std::size_t from, uint16_t options);
    // Replaces every match from `from` on in one edit (one undo step); the
    // cursor ends after the last replacement. Returns the number replaced.
    std::size_t ReplaceAll(std::string_view what, std::string_view with, std::size_t from, uint16_t options);

    // Characters of a word, for moving by words and the whole-words search:
    // Latin and Cyrillic letters, digits and "_" (and, as placeholders, the
    // letters that CP866 lacks).
    static bool IsWordChar(char c);

private:
    enum class Group { None, Typing, Backspace, Delete };
    struct UndoStep {
        std::size_t pos = 0;
        std::string removed;
        std::size_t insertedLength = 0;
        std::size_t cursor = 0, anchor = 0;  // before the edit
        Group group = Group::None;
    };

    std::size_t GapLength() const { return gapEnd_ - gapStart_; }
    void MoveGap(std::size_t pos);
    void IndexLines();
    void ReserveGap(std::size_t count);
    // The one primitive every edit goes through: text, line index, undo.
    void Replace(std::size_t from, std::size_t to, std::string_view text, Group group);
    void ReplaceRaw(std::size_t from, std::size_t to, std::string_view text);
    bool Extends(const UndoStep& last, std::size_t from, std::size_t to, std::string_view text,
                 Group group) const;
    bool WholeWordAt(std::size_t pos, std::size_t length) const;

    std::vector<char> data_;
    std::size_t gapStart_ = 0, gapEnd_ = 0;
    std::vector<std::size_t> lineStarts_;  // lineStarts_[0] == 0, then the position after each "\n"
    std::size_t cursor_ = 0, anchor_ = 0;
    // Takes back the newest step of `from` and keeps its reverse in `to`.
    void Reverse(std::vector<UndoStep>& from, std::vector<UndoStep>& to);

    std::vector<UndoStep> undo_, redo_;
    bool undoEnabled_ = true;
    bool groupOpen_ = false;
};

}  // namespace tv
