/*
 * Keeps the text in one array with a movable gap, so that an edit costs little more than moving
 * the gap to its place and shifting the line starts after it. Callers use text positions that
 * leave the gap out, and the code adds the gap's length for what lies behind it. Edits go through
 * Replace, which records undo and calls ReplaceRaw to change the bytes and the line index
 * together; Undo and Redo call ReplaceRaw directly. Replace leaves the cursor alone, so its
 * callers set it afterwards, while groupOpen_ tells whether the next edit may join the newest undo
 * step.
 */
#include "tv/model/editor_buffer.h"

#include <array>
#include <cstring>

#include "text/hotkey.h"
#include "tv/model/editor_text.h"

namespace tv {

namespace {

constexpr std::size_t MinimumGap = 4096;

// Latin and Cyrillic letters fold alike: "привет" finds "Привет".
std::array<unsigned char, 256> FoldTable(bool caseSensitive) {
    std::array<unsigned char, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[std::size_t(i)] = caseSensitive ? static_cast<unsigned char>(i) : text::UpCase866(static_cast<uint8_t>(i));
    return t;
}

}  // namespace

EditorBuffer::EditorBuffer() { Load({}); }

// In CP866 the two upper ranges hold the letters; the shading and box drawing from 0xB0 to 0xDF
// between them end a word.
bool EditorBuffer::IsWordChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
           (u >= 0x80 && u <= 0xAF) || (u >= 0xE0 && u <= 0xF7);
}

// ---- content ------------------------------------------------------------------

void EditorBuffer::Load(std::string_view text) {
    const std::string repaired = editor_text::Repaired(text);
    std::vector<char> storage(repaired.size() + MinimumGap);
    std::memcpy(storage.data(), repaired.data(), repaired.size());
    Adopt(std::move(storage), repaired.size());
}

// The gap goes behind the text, which leaves the text in one piece as IndexLines needs. Unlike
// Load, this takes the bytes as they are, without passing them through Repaired.
void EditorBuffer::Adopt(std::vector<char>&& storage, std::size_t length) {
    data_ = std::move(storage);
    if (data_.size() < length + MinimumGap) data_.resize(length + MinimumGap);
    gapStart_ = length;
    gapEnd_ = data_.size();
    IndexLines();
    cursor_ = anchor_ = 0;
    undo_.clear();
    redo_.clear();
    groupOpen_ = false;
}

// Valid only while the gap is at the end, since it scans from the array's start to gapStart_. The
// first pass counts so that the index is allocated once. "a\nb\n" gives the starts 0, 2 and 4: a
// final break opens an empty last line.
void EditorBuffer::IndexLines() {
    const char* text = data_.data();
    const char* end = text + gapStart_;
    std::size_t count = 1;
    for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))) != nullptr; ++p)
        ++count;
    lineStarts_.clear();
    lineStarts_.reserve(count);
    lineStarts_.push_back(0);
    for (const char* p = text; (p = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)))) != nullptr;) {
        ++p;
        lineStarts_.push_back(std::size_t(p - text));
    }
}

std::string EditorBuffer::Text(std::size_t from, std::size_t to) const {
    to = std::min(to, Length());
    from = std::min(from, to);
    std::string out;
    out.reserve(to - from);
    if (from < gapStart_) out.append(&data_[from], std::min(to, gapStart_) - from);
    if (to > gapStart_) {
        // With a gap of 4 bytes at position 3, text position 5 is at index 9; a range that began
        // before the gap continues at its far side.
        const std::size_t a = std::max(from, gapStart_) + GapLength();
        out.append(&data_[a], to + GapLength() - a);
    }
    return out;
}

std::size_t EditorBuffer::FindChar(char ch, std::size_t from, std::size_t to) const {
    to = std::min(to, Length());
    // The text before the gap, then the text after it.
    if (from < to && from < gapStart_) {
        const std::size_t end = std::min(to, gapStart_);
        if (const void* hit = std::memchr(&data_[from], ch, end - from))
            return std::size_t(static_cast<const char*>(hit) - data_.data());
        // Nothing was found before the gap. If the range ended there, from now equals to and the
        // second search is skipped.
        from = end;
    }
    if (from < to) {
        if (const void* hit = std::memchr(&data_[from + GapLength()], ch, to - from))
            return std::size_t(static_cast<const char*>(hit) - data_.data()) - GapLength();
    }
    return to;
}

// Moves only the bytes between the old and the new place, so edits close together are cheap. With
// the gap at [5, 9) and pos 2, bytes 2 to 4 go to 6 to 8 and the gap becomes [2, 6). The ranges
// can overlap, hence memmove. Text positions don't change, but pointers into data_ no longer show
// the same text.
void EditorBuffer::MoveGap(std::size_t pos) {
    if (pos < gapStart_) {
        const std::size_t n = gapStart_ - pos;
        std::memmove(&data_[gapEnd_ - n], &data_[pos], n);
        gapStart_ = pos;
        gapEnd_ -= n;
    } else if (pos > gapStart_) {
        const std::size_t n = pos - gapStart_;
        std::memmove(&data_[gapStart_], &data_[gapEnd_], n);
        gapStart_ = pos;
        gapEnd_ += n;
    }
}

// Doubling keeps the copying small over a long run of insertions. The new array is filled before
// any member changes, so a failed allocation leaves the buffer as it was; the text behind the gap
// moves to the new array's end.
void EditorBuffer::ReserveGap(std::size_t count) {
    if (GapLength() >= count) return;
    const std::size_t length = Length();
    const std::size_t capacity = std::max(data_.size() * 2, length + count + MinimumGap);
    std::vector<char> grown(capacity);
    const std::size_t tail = data_.size() - gapEnd_;
    std::memcpy(grown.data(), data_.data(), gapStart_);
    std::memcpy(grown.data() + capacity - tail, data_.data() + gapEnd_, tail);
    gapEnd_ = capacity - tail;
    data_.swap(grown);
}

// ---- lines ----------------------------------------------------------------------

std::size_t EditorBuffer::LineOf(std::size_t pos) const {
    auto it = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), pos);
    return std::size_t(it - lineStarts_.begin()) - 1;
}

std::size_t EditorBuffer::LineEnd(std::size_t line) const {
    if (line + 1 >= lineStarts_.size()) return Length();
    std::size_t end = lineStarts_[line + 1] - 1;
    if (end > lineStarts_[line] && At(end - 1) == '\r') --end;
    return end;
}

std::string_view EditorBuffer::LineBreak() const {
    if (lineStarts_.size() < 2) return "\n";
    const std::size_t nl = lineStarts_[1] - 1;
    return nl > 0 && At(nl - 1) == '\r' ? "\r\n" : "\n";
}

// ---- moving -----------------------------------------------------------------------

std::size_t EditorBuffer::Normalize(std::size_t pos) const {
    pos = std::min(pos, Length());
    if (pos == 0 || pos == Length()) return pos;
    if (At(pos - 1) == '\r' && At(pos) == '\n') return pos - 1;
    // The nearest mark before pos, if its placeholder reaches past pos.
    for (std::size_t back = 1; back < editor_text::LongestPlaceholder && back <= pos; ++back) {
        // Only the nearest mark matters. If it is at 10 and its placeholder takes 3 bytes, 12
        // moves back to 10, while 13 is already past it and stays. A mark LongestPlaceholder bytes
        // back could reach no further than pos, so the loop stops short of it.
        const std::size_t at = pos - back;
        if (At(at) == editor_text::Mark) return at + CharLength(at) > pos ? at : pos;
    }
    return pos;
}

// Needs pos below Length(). A mark that is the last byte counts as one character, and a
// placeholder cut short by the text's end is held to what is left, so steps never pass the end.
std::size_t EditorBuffer::CharLength(std::size_t pos) const {
    if (At(pos) != editor_text::Mark || pos + 1 >= Length()) return 1;
    return std::min(editor_text::PlaceholderLength(static_cast<unsigned char>(At(pos + 1))), Length() - pos);
}

bool EditorBuffer::IsWordAt(std::size_t pos) const {
    if (pos >= Length()) return false;
    if (At(pos) != editor_text::Mark) return IsWordChar(At(pos));
    return editor_text::IsLetterOutsideCp866(editor_text::PlaceholderCharacter(Text(pos, pos + CharLength(pos))));
}

std::size_t EditorBuffer::NextChar(std::size_t pos) const {
    if (pos >= Length()) return Length();
    if (At(pos) == '\r' && pos + 1 < Length() && At(pos + 1) == '\n') return pos + 2;
    return pos + CharLength(pos);
}

// One byte back may land inside a pair or a placeholder, and Normalize then goes to its start:
// after "a\r\n", position 3 leads to 2 and so to 1.
std::size_t EditorBuffer::PrevChar(std::size_t pos) const { return pos == 0 ? 0 : Normalize(pos - 1); }

std::size_t EditorBuffer::NextWord(std::size_t pos) const {
    const std::size_t n = Length();
    while (pos < n && IsWordAt(pos)) pos = NextChar(pos);
    while (pos < n && !IsWordAt(pos)) pos = NextChar(pos);
    return Normalize(pos);
}

// Separators are skipped first, then the word before them. In "ab  cd", 5 leads to 4, the start of
// the same word, but 4 leads to 0.
std::size_t EditorBuffer::PrevWord(std::size_t pos) const {
    while (pos > 0 && !IsWordAt(PrevChar(pos))) pos = PrevChar(pos);
    while (pos > 0 && IsWordAt(PrevChar(pos))) pos = PrevChar(pos);
    return Normalize(pos);
}

std::size_t EditorBuffer::WordEnd(std::size_t pos) const {
    while (pos < Length() && IsWordAt(pos)) pos = NextChar(pos);
    return pos;
}

// ---- cursor and selection -----------------------------------------------------------

void EditorBuffer::SetCursor(std::size_t pos, bool extend) {
    pos = Normalize(pos);
    const std::size_t anchor = extend ? anchor_ : pos;
    // Setting the cursor where it already stands must not close the group, or a run of typing
    // would fall into several undo steps.
    if (pos == cursor_ && anchor == anchor_) return;
    cursor_ = pos;
    anchor_ = anchor;
    groupOpen_ = false;
}

void EditorBuffer::Select(std::size_t from, std::size_t to, bool cursorAtStart) {
    from = Normalize(from);
    to = Normalize(to);
    if (from > to) std::swap(from, to);
    cursor_ = cursorAtStart ? from : to;
    anchor_ = cursorAtStart ? to : from;
    groupOpen_ = false;
}

// ---- editing --------------------------------------------------------------------------

bool EditorBuffer::Extends(const UndoStep& last, std::size_t from, std::size_t to, std::string_view text,
                           Group group) const {
    // The new edit must touch the last one on the right side. After "ab" was typed at 3, the next
    // character has to go in at 5. Backspace ends where the last removal began, while Del starts
    // at the same position again because the text closes up.
    if (!groupOpen_ || group == Group::None || last.group != group) return false;
    switch (group) {
        case Group::Typing: return from == last.pos + last.insertedLength;
        case Group::Backspace: return text.empty() && last.insertedLength == 0 && to == last.pos;
        case Group::Delete: return text.empty() && last.insertedLength == 0 && from == last.pos;
        case Group::None: break;
    }
    return false;
}

// The removed text, the cursor and the check for a run are taken before ReplaceRaw, since they
// describe the state that undo returns to. Any edit empties the redo history, even with undo off,
// because its positions fit only the text before the edit.
void EditorBuffer::Replace(std::size_t from, std::size_t to, std::string_view text, Group group) {
    std::string removed = undoEnabled_ ? Text(from, to) : std::string();
    const std::size_t cursor = cursor_, anchor = anchor_;
    const bool extends = undoEnabled_ && !undo_.empty() && Extends(undo_.back(), from, to, text, group);
    ReplaceRaw(from, to, text);
    groupOpen_ = group != Group::None;
    redo_.clear();
    if (!undoEnabled_) return;
    if (!extends) {
        undo_.push_back({from, std::move(removed), text.size(), cursor, anchor, group});
        return;
    }
    UndoStep& last = undo_.back();
    // Backspace removes from right to left, so its text goes in front: taking "c" and then "b"
    // from "abc" leaves the step with "bc" at position 1. The other runs go forward and append.
    // The step keeps the cursor from before its first edit.
    if (group == Group::Backspace) {
        last.removed.insert(0, removed);
        last.pos = from;
    } else {
        last.removed += removed;
    }
    last.insertedLength += text.size();
}

// Needs from <= to <= Length(), and a text that doesn't point into data_, whose bytes move here.
void EditorBuffer::ReplaceRaw(std::size_t from, std::size_t to, std::string_view text) {
    // Everything that can fail to allocate happens before anything changes.
    std::vector<std::size_t> added;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (text[k] == '\n') added.push_back(from + k + 1);
    // Only the growth needs room, since the replaced bytes join the gap before the new text is
    // copied in.
    if (text.size() > to - from) ReserveGap(text.size() - (to - from));
    lineStarts_.reserve(lineStarts_.size() + added.size());

    MoveGap(from);
    gapEnd_ += to - from;
    if (!text.empty()) std::memcpy(&data_[gapStart_], text.data(), text.size());
    gapStart_ += text.size();

    // A break at p makes a line start at p + 1, so breaks removed from [from, to) own the starts
    // in (from, to]. Deleting [1, 2) from "a\nb\nc" turns 0, 2, 4 into 0, 3. The later starts
    // shift before the added ones go in, which already hold their final positions.
    auto first = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), from);
    auto last = std::upper_bound(first, lineStarts_.end(), to);
    const std::size_t index = std::size_t(first - lineStarts_.begin());
    lineStarts_.erase(first, last);
    const std::size_t grow = text.size(), shrink = to - from;
    for (std::size_t i = index; i < lineStarts_.size(); ++i) lineStarts_[i] = lineStarts_[i] + grow - shrink;
    lineStarts_.insert(lineStarts_.begin() + std::ptrdiff_t(index), added.begin(), added.end());
}

void EditorBuffer::InsertText(std::string_view text, bool selectInserted) {
    const std::string repaired = editor_text::Repaired(text);
    const std::size_t from = SelStart();
    Replace(from, SelEnd(), repaired, Group::None);
    groupOpen_ = false;
    if (selectInserted)
        Select(from, from + repaired.size());
    else
        cursor_ = anchor_ = from + repaired.size();
}

void EditorBuffer::Type(char ch, bool overwrite) {
    if (ch == editor_text::Mark) return;  // never typed; it would start a placeholder
    std::size_t from = SelStart(), to = SelEnd();
    // A selection is replaced whatever the mode. At a line break or the text's end, overwriting
    // inserts instead, so lines don't join; a lone "\r" is overwritten like other characters.
    if (from == to && overwrite && from < Length() && At(from) != '\n' && !(At(from) == '\r' && NextChar(from) == from + 2))
        to = NextChar(from);
    Replace(from, to, std::string_view(&ch, 1), Group::Typing);
    cursor_ = anchor_ = from + 1;
}

void EditorBuffer::DeleteSelection() {
    if (!HasSelection()) return;
    const std::size_t from = SelStart();
    Replace(from, SelEnd(), {}, Group::None);
    groupOpen_ = false;
    cursor_ = anchor_ = from;
}

void EditorBuffer::DeleteRange(std::size_t from, std::size_t to) {
    from = Normalize(from);
    to = Normalize(to);
    if (from >= to) return;
    // The cursor tells which key it was: at the range's end it counts as Backspace, at its start
    // as Del. A removal elsewhere, or with a selection, is a step of its own.
    const Group group = HasSelection() ? Group::None
                        : cursor_ == to ? Group::Backspace
                        : cursor_ == from ? Group::Delete
                                          : Group::None;
    Replace(from, to, {}, group);
    cursor_ = anchor_ = from;
}

// ---- undo -------------------------------------------------------------------------------

void EditorBuffer::Reverse(std::vector<UndoStep>& from, std::vector<UndoStep>& to) {
    if (from.empty()) return;
    UndoStep step = std::move(from.back());
    from.pop_back();
    // Built before the text changes, as it saves what ReplaceRaw is about to remove. Undoing "ab"
    // typed at 3 keeps a step that puts "ab" back at 3 and inserts over nothing. It also holds the
    // present cursor and anchor, and its group keeps later typing from joining it.
    UndoStep reverse{step.pos, Text(step.pos, step.pos + step.insertedLength), step.removed.size(), cursor_, anchor_,
                     Group::None};
    ReplaceRaw(step.pos, step.pos + step.insertedLength, step.removed);
    to.push_back(std::move(reverse));
    cursor_ = step.cursor;
    anchor_ = step.anchor;
    groupOpen_ = false;
}

void EditorBuffer::Undo() { Reverse(undo_, redo_); }
void EditorBuffer::Redo() { Reverse(redo_, undo_); }

void EditorBuffer::SetUndoEnabled(bool on) {
    undoEnabled_ = on;
    if (!on) {
        undo_.clear();
        redo_.clear();
    }
    groupOpen_ = false;
}

// ---- searching ------------------------------------------------------------------------------

bool EditorBuffer::WholeWordAt(std::size_t pos, std::size_t length) const {
    if (pos > 0 && IsWordAt(PrevChar(pos))) return false;
    return !IsWordAt(pos + length);
}

std::optional<std::size_t> EditorBuffer::Find(std::string_view what, std::size_t from, uint16_t options) {
    const std::size_t m = what.size();
    // The order matters: Length() - from would wrap round if from were past the end.
    if (from > Length() || m == 0 || m > Length() - from) return std::nullopt;
    // The text from `from` on lies in one piece after the gap.
    MoveGap(from);
    const auto* s = reinterpret_cast<const unsigned char*>(data_.data() + gapEnd_);
    const auto* p = reinterpret_cast<const unsigned char*>(what.data());
    const std::size_t n = Length() - from;
    const auto fold = FoldTable(options & efCaseSensitive);
    // Horspool: shift by the distance of the window's last byte from the
    // pattern's end.
    std::array<std::size_t, 256> skip;
    skip.fill(m);
    // The pattern's last byte is left out, so the shift is at least 1. For "abcab" it is 1 for a,
    // 3 for b, 2 for c and 5 for the rest. Folding placeholder bytes here too can only shorten a
    // shift, so no match is skipped.
    for (std::size_t i = 0; i + 1 < m; ++i) skip[fold[p[i]]] = m - 1 - i;
    const unsigned char lastOfPattern = fold[p[m - 1]];
    // A placeholder's bytes are no letters: they match only themselves.
    std::vector<bool> exact(m, false);
    for (std::size_t j = 0; j < m; j = editor_text::NextCharacter(what, j))
        if (p[j] == 0) std::fill(exact.begin() + long(j), exact.begin() + long(editor_text::NextCharacter(what, j)), true);
    const auto same = [&](std::size_t at, std::size_t j) { return exact[j] ? s[at] == p[j] : fold[s[at]] == fold[p[j]]; };
    for (std::size_t i = 0; i + m <= n;) {
        const unsigned char last = fold[s[i + m - 1]];
        if (last == lastOfPattern && same(i + m - 1, m - 1)) {
            std::size_t j = 0;
            while (j + 1 < m && same(i + j, j)) ++j;
            // A match begins and ends between characters, never inside a placeholder.
            const std::size_t at = from + i;
            // Normalize also turns away a match that would begin or end between the "\r" and "\n"
            // of a pair.
            if (j + 1 == m && Normalize(at) == at && Normalize(at + m) == at + m &&
                (!(options & efWholeWordsOnly) || WholeWordAt(at, m)))
                return at;
        }
        i += skip[last];
    }
    return std::nullopt;
}

std::size_t EditorBuffer::ReplaceAll(std::string_view what, std::string_view with, std::size_t from,
                                     uint16_t options) {
    std::vector<std::size_t> matches;
    // The matches are collected before anything changes, so the replacements are never searched:
    // "a" to "aa" comes to an end. Each search goes on after the last match, so "aa" is found in
    // "aaaa" at 0 and 2.
    for (auto at = Find(what, from, options); at; at = Find(what, *at + what.size(), options))
        matches.push_back(*at);
    if (matches.empty()) return 0;
    const std::size_t first = matches.front(), end = matches.back() + what.size();
    std::string result;
    result.reserve(end - first + matches.size() * with.size());
    std::size_t copied = first;
    for (std::size_t at : matches) {
        result += Text(copied, at);
        result += with;
        copied = at + what.size();
    }
    // One edit covers everything from the first match to the last, with the text between them
    // copied unchanged, and so makes one undo step that holds that whole stretch.
    Replace(first, end, result, Group::None);
    groupOpen_ = false;
    cursor_ = anchor_ = first + result.size();
    return matches.size();
}

}  // namespace tv
