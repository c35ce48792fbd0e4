/*
 * Puts a file editor in a window and lays its scroll bars and indicator on the border. The
 * constructor and ChangeBounds both take the layout from PlaceParts, so the parts' places depend
 * on the window's present size alone. Close and GetTitle treat the clipboard's window apart, and a
 * cmUpdateTitle broadcast redraws the frame.
 */
#include "tv/editor/edit_window.h"

#include <algorithm>
#include <utility>

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/editor/file_editor.h"
#include "tv/editor/indicator.h"
#include "tv/system/core/file_names.h"
#include "tv/views/frame.h"
#include "tv/views/scroll_bar.h"

namespace tv {

using namespace text::literals;

namespace {

constexpr TPoint MinEditWindowSize{24, 6};

// Where the parts go in a window of this extent; never inverted, however
// small the window is.
struct PartBounds {
    TRect hScrollBar, vScrollBar, indicator, editor;
};

// An 80 x 23 window gives the editor (1, 1)-(79, 22) and the horizontal bar columns 18 to 77 of
// row 22. At width 10 that bar is empty, from 18 to 18, because max keeps the right edge from
// passing the left.
PartBounds PlaceParts(const TRect& r) {
    const int bottom = std::max(0, r.B.Y - 1), right = std::max(0, r.B.X - 1);
    return {TRect(18, bottom, std::max(18, r.B.X - 2), r.B.Y), TRect(right, 1, r.B.X, std::max(1, bottom)),
            TRect(2, bottom, 16, r.B.Y), TRect(1, 1, std::max(1, right), std::max(1, bottom))};
}

}  // namespace

TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number)
    : TWindow(bounds, {}, number) {
    Options |= ofTileable;
    const PartBounds parts = PlaceParts(GetExtent());
    // The bars and the indicator show only while the editor is active.
    hScrollBar_ = new TScrollBar(parts.hScrollBar);
    vScrollBar_ = new TScrollBar(parts.vScrollBar);
    indicator_ = new TIndicator(parts.indicator);
    for (TView* v : {static_cast<TView*>(hScrollBar_), static_cast<TView*>(vScrollBar_), static_cast<TView*>(indicator_)}) {
        v->Hide();
        Insert(v);
    }
    Editor = new TFileEditor(parts.editor, hScrollBar_, vScrollBar_, indicator_, fileName);
    Insert(Editor);
}

void TEditWindow::ChangeBounds(const TRect& bounds) {
    // Must come first, since GetExtent has to report the new size before the parts are placed.
    TWindow::ChangeBounds(bounds);
    const PartBounds parts = PlaceParts(GetExtent());
    const std::pair<TView*, TRect> placed[] = {
        {hScrollBar_, parts.hScrollBar}, {vScrollBar_, parts.vScrollBar}, {indicator_, parts.indicator}, {Editor, parts.editor}};
    for (const auto& [view, r] : placed)
        if (view->GetBounds() != r) view->ChangeBounds(r);
}

void TEditWindow::Close() {
    // Hiding keeps the clipboard's editor alive, so the text copied into it stays there to be
    // pasted.
    if (Editor->IsClipboard())
        Hide();
    else
        TWindow::Close();
}

std::string TEditWindow::GetTitle(int maxSize) {
    if (Editor->IsClipboard()) return "Clipboard";
    // The encoding the text is saved in follows the name.
    const std::string encoding = " (" + std::string(EncodingLabel(Editor->Format.encoding)) + ")";
    if (Editor->FileName.empty()) return std::string("без имени"_cp) + encoding;
    // A long path loses its beginning, so that the file's own name shows.
    const std::string name = FileNameShown(Editor->FileName) + encoding;
    // The encoding is already attached, so cutting from the left spares it: with maxSize 20 the
    // title is ".." and the last 18 characters.
    if (maxSize < 4 || int(name.size()) <= maxSize) return name;
    return ".." + name.substr(name.size() - std::size_t(maxSize - 2));
}

void TEditWindow::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmUpdateTitle) {
        // Drawing the frame again brings up a changed name or encoding. A window without a frame
        // just consumes the event.
        if (Frame != nullptr) Frame->DrawView();
        ClearEvent(event);
    }
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) {
    TWindow::SizeLimits(min, max);
    // Replaces the base's minimum and keeps its maximum.
    min = MinEditWindowSize;
}

}  // namespace tv
