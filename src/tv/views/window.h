// A framed, movable, resizable, zoomable, closable window.
#pragma once

#include <string>

#include "tv/views/group.h"

namespace tv {

class TFrame;
class TScrollBar;

constexpr uint8_t wfMove = 0x01, wfGrow = 0x02, wfClose = 0x04, wfZoom = 0x08;
constexpr int16_t wnNoNumber = 0;
enum WindowPalette { wpBlueWindow = 0, wpCyanWindow = 1, wpGrayWindow = 2 };
// StandardScrollBar options.
constexpr uint16_t sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002;

class TWindow : public TGroup {
public:
    TWindow(const TRect& bounds, std::string_view title, int16_t number);
    explicit TWindow(TStream& s);
    void Store(TStream& s) const override;

    virtual void Close();  // asks Valid(cmClose), then removes and deletes itself
    virtual std::string GetTitle(int maxSize);
    const TPalette* GetPalette() const override;  // by Palette: blue, cyan or gray window colours
    void HandleEvent(TEvent& event) override;     // cmResize, cmClose, cmZoom, cmSelectWindowNum, Tab
    // Moves (dmDragMove) and/or resizes (dmDragGrow) within the owner, by
    // the mouse when event is a press, else by the keyboard.
    void DragWindow(TEvent& event, uint8_t mode);
    virtual void InitFrame();                     // makes Frame (a TFrame)
    void SetState(uint16_t state, bool enable) override;
    void SizeLimits(TPoint& min, TPoint& max) override;  // at least 16 x 6
    TScrollBar* StandardScrollBar(uint16_t options);  // made and inserted
    virtual void Zoom();  // between ZoomRect and the owner's extent

    uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect ZoomRect;
    int16_t Number;
    int Palette = wpBlueWindow;
    TFrame* Frame = nullptr;
    std::string Title;  // CP866
};

}  // namespace tv
