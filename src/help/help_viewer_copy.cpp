// Copying text out of the help viewer: a drag that starts beside the
// cross-references selects characters, Ctrl-Ins copies them, or the whole
// topic when nothing is selected, as plain text.
#include <algorithm>

#include "help/help_viewer.h"
#include "tv/app/clipboard.h"

namespace help {

namespace {

constexpr uint8_t NoBreakSpace = 0xFF;

// The topic's text as the reader reads it: lines end in "\n", the no-break
// spaces that hold a cross-reference together are spaces.
std::string PlainText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (char c : text) plain += c == '\r' ? '\n' : uint8_t(c) == NoBreakSpace ? ' ' : c;
    return plain;
}

}  // namespace

int HelpViewer::TextPositionAt(tv::TPoint local) {
    const int lines = Topic->CountLines();
    const int line = std::clamp(local.Y + Delta.Y + 1, 1, std::max(lines, 1));
    return Topic->TextPositionAt(std::max(local.X + Delta.X, 0), line);
}

bool HelpViewer::SelectByDragging(tv::TEvent& event) {
    const tv::TEvent down = event;
    const tv::TPoint start = MakeLocal(event.mouse.where);
    const int anchor = TextPositionAt(start);
    bool moved = false;
    ClearSelection();
    while (MouseEvent(event, tv::evMouseMove | tv::evMouseAuto)) {
        const tv::TPoint at = MakeLocal(event.mouse.where);
        // Held above or below the text, the drag scrolls it line by line.
        if (event.what == tv::evMouseAuto && (at.Y < 0 || at.Y >= Size.Y))
            ScrollTo(Delta.X, Delta.Y + (at.Y < 0 ? -1 : 1));
        moved = moved || at != start;
        if (!moved) continue;
        // The characters under both ends belong to the selection.
        const int position = TextPositionAt(at);
        SelectionStart = std::min(anchor, position);
        SelectionEnd = std::max(anchor, position) + 1;
        SelectionEnd = std::min(SelectionEnd, int(Topic->WholeText().size()));
        DrawView();
    }
    if (SelectionStart != SelectionEnd) return true;
    event = down;  // a click beside the references stays the others'
    return false;
}

void HelpViewer::ClearSelection() {
    if (SelectionStart == SelectionEnd) return;
    SelectionStart = SelectionEnd = 0;
    DrawView();
}

void HelpViewer::CopyText() {
    const std::string text = Topic->WholeText();
    if (SelectionStart != SelectionEnd)
        tv::clipboard::Copy(PlainText(std::string_view(text).substr(std::size_t(SelectionStart),
                                                                    std::size_t(SelectionEnd - SelectionStart))));
    else
        tv::clipboard::Copy(PlainText(text));
}

}  // namespace help
