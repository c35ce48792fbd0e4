// Stored editors: an editor's links to its bars and indicator and its
// modes; a file editor's file name and selection, not its text, which is
// read from the file again; an editor window's editor.
#include <algorithm>

#include "tv/base/commands.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/editor/indicator.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/view_stream.h"

namespace tv {

namespace {

constexpr uint8_t AutoIndentMode = 0x01, OverwriteMode = 0x02, UndoMode = 0x04;

// A file name may be longer than the 255 bytes of a stream string.
void WriteName(TStream& s, const std::string& name) {
    const std::size_t length = std::min<std::size_t>(name.size(), UINT16_MAX);
    s.WriteU16(uint16_t(length));
    s.Write(name.data(), length);
}

std::string ReadName(TStream& s) {
    const uint16_t length = s.ReadU16();
    if (length == 0 || !s.CanRead(length)) return {};
    std::string name(length, '\0');
    s.Read(name.data(), length);
    return name;
}

}  // namespace

TIndicator::TIndicator(TStream& s) : TView(s) {}

TEditor::TEditor(TStream& s) : TView(s) {
    GetPeer(s, HScrollBar);
    GetPeer(s, VScrollBar);
    GetPeer(s, Indicator);
    const uint8_t modes = s.ReadU8();
    AutoIndent = (modes & AutoIndentMode) != 0;
    Overwrite = (modes & OverwriteMode) != 0;
    Buffer.SetUndoEnabled((modes & UndoMode) != 0);
    Limit = {MinLineWidth, 1};
    InstallClipboardKeeper();
}

void TEditor::Store(TStream& s) const {
    TView::Store(s);
    PutPeer(s, *this, HScrollBar);
    PutPeer(s, *this, VScrollBar);
    PutPeer(s, *this, Indicator);
    s.WriteU8(uint8_t((AutoIndent ? AutoIndentMode : 0) | (Overwrite ? OverwriteMode : 0) |
                      (Buffer.UndoEnabled() ? UndoMode : 0)));
}

void TEditor::Awaken() { Update(); }

TFileEditor::TFileEditor(TStream& s) : TEditor(s) {
    FileName = ReadName(s);
    const uint32_t anchor = s.ReadU32(), cursor = s.ReadU32();
    if (!FileName.empty()) IsValid = LoadFile();
    // The file may have changed since: the selection stays within its text.
    auto place = [this](uint32_t pos) { return Buffer.Normalize(std::min<std::size_t>(pos, Buffer.Length())); };
    const std::size_t from = place(anchor), to = place(cursor);
    if (from <= to)
        SetSelect(from, to, false);
    else
        SetSelect(to, from, true);
    TrackCursor(true);
}

void TFileEditor::Store(TStream& s) const {
    TEditor::Store(s);
    WriteName(s, FileName);
    const std::size_t cursor = Buffer.Cursor();
    const std::size_t anchor = cursor == Buffer.SelStart() ? Buffer.SelEnd() : Buffer.SelStart();
    s.WriteU32(uint32_t(anchor));
    s.WriteU32(uint32_t(cursor));
}

TEditWindow::TEditWindow(TStream& s) : TWindow(s) {
    Editor = GetSubView<TFileEditor>(s, *this);
    if (Editor == nullptr) return;
    hScrollBar_ = Editor->HScrollBar;
    vScrollBar_ = Editor->VScrollBar;
    indicator_ = Editor->Indicator;
}

void TEditWindow::Store(TStream& s) const {
    TWindow::Store(s);
    PutSubView(s, *this, Editor);
}

bool TEditWindow::Valid(uint16_t command) {
    // A damaged record may lack a part that the window relies on.
    if (command == cmValid && (Editor == nullptr || hScrollBar_ == nullptr || vScrollBar_ == nullptr ||
                               indicator_ == nullptr))
        return false;
    return TWindow::Valid(command);
}

}  // namespace tv
