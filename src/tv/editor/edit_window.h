// A window around a file editor, with its scroll bars and indicator. The
// clipboard's window hides instead of closing.
#pragma once

#include <string>
#include <string_view>

#include "tv/views/window.h"

namespace tv {

class TFileEditor;
class TIndicator;
class TScrollBar;

class TEditWindow : public TWindow {
public:
    TEditWindow(const TRect& bounds, std::string_view fileName, int16_t number);
    explicit TEditWindow(TStream& s);
    void Store(TStream& s) const override;
    bool Valid(uint16_t command) override;  // cmValid: false for a stored window that lacks a part

    void Close() override;
    // "Clipboard" for the clipboard, "без имени" while untitled, else the
    // file name (a long path shows its end: "..dir/name.txt").
    std::string GetTitle(int maxSize) override;
    void HandleEvent(TEvent& event) override;  // cmUpdateTitle redraws the frame
    void SizeLimits(TPoint& min, TPoint& max) override;
    // The parts are placed anew from the window's size, so that a spell
    // below the minimum size (a tiny terminal) leaves no trace.
    void ChangeBounds(const TRect& bounds) override;

    TFileEditor* Editor = nullptr;

private:
    TScrollBar* hScrollBar_ = nullptr;
    TScrollBar* vScrollBar_ = nullptr;
    TIndicator* indicator_ = nullptr;
};

}  // namespace tv
