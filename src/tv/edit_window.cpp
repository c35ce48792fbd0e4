/*
 * Puts a file editor in a window, with two scroll bars and an indicator lying on its border. The
 * constructor makes these three first, because the editor is given pointers to them. Close and
 * GetTitle ask the editor whether it is the clipboard, and a cmUpdateTitle broadcast redraws the
 * frame.
 */
#include "tv/edit_window.h"

#include "text/cp866.h"
#include "tv/commands.h"
#include "tv/file_editor.h"
#include "tv/frame.h"
#include "tv/indicator.h"
#include "tv/scroll_bar.h"

namespace tv {

using namespace text::literals;

namespace {

// At 24 columns the horizontal bar, which starts at column 18, still has four cells.
constexpr TPoint MinEditWindowSize{24, 6};

}  // namespace

TEditWindow::TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number)
    : TWindow(bounds, {}, number) {
    Options |= ofTileable;
    const TRect r = GetExtent();
    // The bars and the indicator show only while the editor is active.
    auto* hScrollBar = new TScrollBar(TRect(18, r.B.Y - 1, r.B.X - 2, r.B.Y));
    auto* vScrollBar = new TScrollBar(TRect(r.B.X - 1, 1, r.B.X, r.B.Y - 1));
    auto* indicator = new TIndicator(TRect(2, r.B.Y - 1, 16, r.B.Y));
    for (TView* v : {static_cast<TView*>(hScrollBar), static_cast<TView*>(vScrollBar), static_cast<TView*>(indicator)}) {
        v->Hide();
        Insert(v);
    }
    TRect inner = r;
    inner.Grow(-1, -1);
    Editor = new TFileEditor(inner, hScrollBar, vScrollBar, indicator, fileName);
    Insert(Editor);
}

void TEditWindow::Close() {
    if (Editor->IsClipboard())
        Hide();
    else
        TWindow::Close();
}

std::string TEditWindow::GetTitle(int maxSize) {
    if (Editor->IsClipboard()) return "Clipboard";
    if (Editor->FileName.empty()) return std::string("без имени"_cp);
    // A long path loses its beginning, so that the file's own name shows.
    const std::string& name = Editor->FileName;
    // With maxSize 10 a longer name becomes ".." and its last 8 characters. Below 4 the name is
    // returned whole.
    if (maxSize < 4 || int(name.size()) <= maxSize) return name;
    return ".." + name.substr(name.size() - std::size_t(maxSize - 2));
}

void TEditWindow::HandleEvent(TEvent& event) {
    TWindow::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmUpdateTitle) {
        if (Frame != nullptr) Frame->DrawView();
        ClearEvent(event);
    }
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) {
    TWindow::SizeLimits(min, max);
    // Only the minimum is replaced; the maximum stays as TWindow set it.
    min = MinEditWindowSize;
}

}  // namespace tv
