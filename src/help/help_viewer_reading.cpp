// The help viewer's keys beyond the classic ones: forward again after Back,
// type-ahead over the cross-references, and the painting of what the reader
// selected or searched for.
#include <algorithm>
#include <limits>

#include "help/help_viewer.h"
#include "text/keyboard_layout.h"
#include "text/search_fold.h"
#include "tv/app/program.h"
#include "tv/base/draw_buffer.h"

namespace help {

namespace {

// Letters typed within this pause make one beginning to look for.
constexpr uint64_t TypeAheadPauseMs = 1000;

uint64_t NowMs() { return tv::TProgram::Application != nullptr ? tv::TProgram::Application->Driver().nowMs() : 0; }

bool IsTyped(const tv::KeyDownEvent& key) {
    return key.charCode() >= 0x20 && key.charCode() != 0x7F &&
           (key.controlKeyState & (tv::kbCtrlShift | tv::kbAltShift)) == 0;
}

// What a numbered entry such as "2. Адресация" is also found by: its text
// behind the leading digits, dots and blanks.
std::string_view BehindNumbering(std::string_view folded) {
    std::size_t i = 0;
    while (i < folded.size() && ((folded[i] >= '0' && folded[i] <= '9') || folded[i] == '.' || folded[i] == ' '))
        ++i;
    return folded.substr(i);
}

}  // namespace

bool HelpViewer::HandleReaderKey(const tv::KeyDownEvent& key) {
    switch (key.keyCode) {
        case tv::kbAltF2: GoForward(); return true;
        case tv::kbF7:
            if (ShownMatch() != nullptr)
                NextMatch();
            else
                OpenSearch();
            return true;
        case tv::kbShiftF7: NextMatch(); return true;
        case tv::kbCtrlIns: CopyText(); return true;
        // The topic's beginning, also after a wide block scrolled it sideways.
        case tv::kbCtrlPgUp:
        case tv::kbCtrlHome: ScrollTo(0, 0); return true;
        default: return IsTyped(key) && TypeAhead(key.charCode());
    }
}

void HelpViewer::GoForward() {
    if (Forward.empty()) return;
    const ForwardStep step = Forward.back();
    Forward.pop_back();
    PushHistory(step.Context, step.EnteredBy);
    OpenTopic(step.Context);
    if (step.Selected >= 1 && step.Selected <= Topic->CountCrossRefs()) {
        Selected = step.Selected;
        RevealSelection();
    }
}

bool HelpViewer::TypeAhead(uint8_t ch) {
    const uint64_t now = NowMs();
    if (now - typedAtMs_ > TypeAheadPauseMs) typed_.clear();
    typedAtMs_ = now;
    const char folded = char(text::SearchFold866(ch));
    if (typed_.empty() && folded == ' ') return false;
    // A longer beginning may still fit the selected reference; a first
    // letter looks from the next one on. What matches nothing is kept all
    // the same, so that the next letter lengthens it rather than starting over.
    const int16_t first = typed_.empty() ? int16_t(Selected + 1) : Selected;
    typed_ += folded;
    int16_t found = CrossRefBeginningWith(typed_, first);
    if (found == 0 && std::all_of(typed_.begin(), typed_.end(), [&](char c) { return c == folded; })) {
        // The same letter again steps on to the next reference beginning with it.
        found = CrossRefBeginningWith(std::string(1, folded), int16_t(Selected + 1));
        if (found != 0) typed_ = std::string(1, folded);
    }
    // Typed in the other keyboard layout.
    if (found == 0) found = CrossRefBeginningWith(text::OtherLayout866(typed_), first);
    if (found == 0) return false;
    Selected = found;
    RevealSelection();
    return true;
}

int16_t HelpViewer::CrossRefBeginningWith(std::string_view folded, int16_t first) {
    const int16_t count = Topic->CountCrossRefs();
    if (count == 0) return 0;
    const std::string text = text::SearchFolded(Topic->WholeText());
    for (int16_t k = 0; k < count; ++k) {
        const int16_t n = int16_t((first - 1 + k) % count + 1);
        const CrossRef& ref = Topic->RefTable()[std::size_t(n - 1)];
        const int start = ref.TextOffset - 1;
        if (start < 0 || start >= int(text.size())) continue;
        const std::string_view shown = std::string_view(text).substr(std::size_t(start), ref.RefLength);
        if (shown.starts_with(folded) || BehindNumbering(shown).starts_with(folded)) return n;
    }
    return 0;
}

void HelpViewer::PaintExtras(tv::TDrawBuffer& b, int line, int width) {
    const uint8_t selected = uint8_t(GetColor(3));
    auto paint = [&](int column, int length, uint8_t attr) {
        for (int cell = std::max(column - Delta.X, 0); cell < column - Delta.X + length && cell < width; ++cell)
            b.PutAttribute(cell, attr);
    };
    if (SelectionStart != SelectionEnd) {
        const int lineStart = Topic->TextPositionAt(0, line);
        const int lineEnd = Topic->TextPositionAt(std::numeric_limits<int>::max(), line);
        const int from = std::max(SelectionStart, lineStart), to = std::min(SelectionEnd, lineEnd);
        if (from < to) paint(from - lineStart, to - from, selected);
    }
    if (const SearchMatch* match = ShownMatch()) {
        const TextPlace place = Topic->LocateText(match->Position);
        if (place.Line == line) paint(place.Column, match->Length, MatchAttribute());
    }
}

// The palette's entries are fixed, so the match takes the selected
// reference's colours the other way round (blue on yellow where that is
// yellow on blue); where that would look like the text itself, as in
// monochrome, the selected look made bright.
uint8_t HelpViewer::MatchAttribute() const {
    const uint8_t selected = uint8_t(GetColor(3));
    const uint8_t swapped = uint8_t((selected << 4) | (selected >> 4));
    const bool likeText = swapped == uint8_t(GetColor(1)) || swapped == uint8_t(GetColor(2)) || swapped == selected;
    return likeText ? uint8_t(selected | 0x0F) : swapped;
}

}  // namespace help
