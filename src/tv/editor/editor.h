// The text editor view: shows an EditorBuffer, takes keys and the mouse,
// keeps its scroll bars and indicator current, serves the clipboard, find
// and replace commands, and enables the editing commands while it is active.
// It never shows anything of its own: every question goes to EditorDialog.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "tv/model/editor_buffer.h"
#include "tv/views/view.h"

namespace tv {

class TScrollBar;
class TIndicator;

class TEditor : public TView {
public:
    // The bars and the indicator belong to the owner; any may be nullptr.
    TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, TIndicator* indicator);
    // Loading constructor: the bars and the indicator are linked as siblings.
    explicit TEditor(TStream& s);
    ~TEditor() override;
    void Store(TStream& s) const override;
    void Awaken() override;  // the bars and the indicator show the text

    void ChangeBounds(const TRect& bounds) override;
    void Draw() override;
    const TPalette* GetPalette() const override;  // normal and selected text, placeholders
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    bool Valid(uint16_t command) override;  // cmValid: whether the editor could be made

    // ---- clipboard ------------------------------------------------------------
    bool ClipCopy();  // the selection replaces the clipboard's selection
    void ClipCut();
    void ClipPaste();
    bool InsertFrom(TEditor* editor);  // editor's selection at the cursor
    // The text replaces the selection; false when memory ran out (reported).
    bool InsertText(std::string_view text, bool selectText);
    // A paste from the terminal (UTF-8, "\n" line ends), inserted as one block.
    bool InsertPaste(std::string_view utf8);
    void DeleteSelect();
    void Undo();
    void Redo();

    // ---- searching --------------------------------------------------------------
    void Find();     // asks through edFind, then searches
    void Replace();  // asks through edReplace, then replaces
    void DoSearchReplace();  // with FindStr, ReplaceStr and EditorFlags as they are
    bool Search(std::string_view findStr, uint16_t options);  // selects the match

    // ---- the view ---------------------------------------------------------------
    void SetSelect(std::size_t from, std::size_t to, bool cursorStart);
    bool HasSelection() const { return Buffer.HasSelection(); }
    bool IsClipboard() const { return Clipboard == this; }
    void TrackCursor(bool center);  // scrolls so that the cursor shows
    void ScrollTo(int x, int y);
    TPoint CursorLocation() const;  // column and line of the cursor, from 0
    // The text was loaded anew: cursor and view back at the start.
    void TextReplaced();
    virtual void UpdateCommands();

    EditorBuffer Buffer;
    TScrollBar* HScrollBar;
    TScrollBar* VScrollBar;
    TIndicator* Indicator;
    TPoint Delta;  // first column and line shown
    TPoint Limit;  // columns and lines the bars cover
    bool Modified = false;
    bool AutoIndent = true;
    bool Overwrite = false;
    bool IsValid = true;

    static TEditor* Clipboard;
    static uint16_t EditorFlags;  // efBackupFiles | efPromptOnReplace at start
    static std::string FindStr, ReplaceStr;
    static constexpr int TabSize = 8;
    static constexpr int MinLineWidth = 256;

protected:
    // The commands this editor enables while active and gives back after.
    virtual TCommandSet EditorCommands() const;
    void SetCmdState(uint16_t command, bool enable);
    // Runs one change of the text, marks the editor modified, and reports
    // edOutOfMemory instead when the buffer cannot grow.
    bool Edit(const std::function<void()>& change);
    // After any change of text, cursor or view.
    void Update();

private:
    // Hands the clipboard's copies to the clipboard editor; every editor's
    // construction makes sure of it.
    static void InstallClipboardKeeper();
    int CharsIn(std::size_t from, std::size_t to) const;
    std::size_t SkipChars(std::size_t from, std::size_t to, int count) const;
    int ColumnOf(std::size_t pos) const;
    std::size_t PosAtColumn(std::size_t line, int column) const;
    std::size_t PosAtMouse(TPoint global) const;
    void MoveCursor(std::size_t pos, bool select);
    void MoveLines(int lines, bool select);
    bool HandleKey(const KeyDownEvent& key);
    bool HandleCommand(uint16_t command);
    void HandleMouse(TEvent& event);
    void NewLine();
    void DeleteLine();
    void GoToLine();  // asks through edGoToLine
    void ReplaceAllWithoutPrompt();
    void UpdateScrollBars();
    void DrawLine(std::size_t line, TDrawBuffer& b, const uint8_t (&colors)[3]) const;

    int desiredColumn_ = 0;
};

}  // namespace tv
