// The base of everything on screen. A view owns a rectangle of its owner,
// draws itself into it, and handles the events routed to it.
//
// Drawing model: views never paint the terminal directly. DrawView() marks
// the screen out of date; before the program waits for input it paints the
// whole view tree back to front into one frame buffer (each view clipped to
// its owners), adds shadows, and hands the frame to the driver, which sends
// only the cells that changed.
#pragma once

#include <cstdint>

#include "tv/base/command_set.h"
#include "tv/base/draw_buffer.h"
#include "tv/base/palette.h"
#include "tv/base/rect.h"
#include "tv/streams/stream_registry.h"
#include "tv/system/core/types.h"

namespace tv {

class TGroup;

// State flags.
constexpr uint16_t sfVisible = 0x0001, sfCursorVis = 0x0002, sfCursorIns = 0x0004, sfShadow = 0x0008,
                   sfActive = 0x0010, sfSelected = 0x0020, sfFocused = 0x0040, sfDragging = 0x0080,
                   sfDisabled = 0x0100, sfModal = 0x0200, sfDefault = 0x0400, sfExposed = 0x0800;
// Option flags.
constexpr uint16_t ofSelectable = 0x0001, ofTopSelect = 0x0002, ofFirstClick = 0x0004, ofFramed = 0x0008,
                   ofPreProcess = 0x0010, ofPostProcess = 0x0020, ofBuffered = 0x0040, ofTileable = 0x0080,
                   ofCenterX = 0x0100, ofCenterY = 0x0200, ofCentered = 0x0300, ofValidate = 0x0400;
// Grow modes.
constexpr uint8_t gfGrowLoX = 0x01, gfGrowLoY = 0x02, gfGrowHiX = 0x04, gfGrowHiY = 0x08, gfGrowAll = 0x0F,
                  gfGrowRel = 0x10;
// Drag modes.
constexpr uint8_t dmDragMove = 0x01, dmDragGrow = 0x02, dmLimitLoX = 0x10, dmLimitLoY = 0x20,
                  dmLimitHiX = 0x40, dmLimitHiY = 0x80, dmLimitAll = 0xF0;
// Help contexts of the framework.
constexpr uint16_t hcNoContext = 0, hcDragging = 1;

class TView : public TStreamable {
public:
    enum PhaseType { phFocused, phPreProcess, phPostProcess };

    explicit TView(const TRect& bounds);
    // Loading constructor: geometry, modes, help context, options and the
    // lasting state flags (not focus, selection or activity).
    explicit TView(TStream& s);
    ~TView() override;  // leaves its owner first
    void Store(TStream& s) const override;

    // ---- geometry --------------------------------------------------------
    TRect GetBounds() const;
    TRect GetExtent() const;    // (0,0)-(Size)
    // Where the view goes when its owner is ownerSize, the view having been
    // `design` in an owner of designSize: the edges its GrowMode names keep
    // their distance from the owner's far side (or their proportion, with
    // gfGrowRel), and the size stays within SizeLimits.
    virtual TRect CalcBounds(const TRect& design, TPoint designSize, TPoint ownerSize);
    virtual void ChangeBounds(const TRect& bounds);
    void SetBounds(const TRect& bounds);
    void Locate(TRect bounds);  // clamps to SizeLimits, then ChangeBounds
    void MoveTo(int x, int y);
    void GrowTo(int x, int y);
    virtual void SizeLimits(TPoint& min, TPoint& max);
    TPoint MakeGlobal(TPoint source) const;
    TPoint MakeLocal(TPoint source) const;
    bool MouseInView(TPoint mouse) const;
    bool ContainsMouse(const TEvent& event) const;
    void DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

    // ---- drawing ---------------------------------------------------------
    virtual void Draw();
    void DrawView();  // marks the screen out of date (see above)
    bool Exposed() const;  // visible along the whole owner chain
    // Exposed, inside every owner's extent, and not wholly under a visible
    // view in front of it or of an owner.
    bool PartlyVisible() const;
    void WriteBuf(int x, int y, int w, int h, const Cell* cells);  // w*h cells, row-major
    void WriteLine(int x, int y, int w, int h, const TDrawBuffer& b);  // same row h times
    virtual const TPalette* GetPalette() const;  // nullptr: colours pass to the owner unchanged
    // Low byte: colour (color & 0xFF) mapped; high byte: colour (color >> 8) mapped.
    virtual uint16_t GetColor(uint16_t color) const;
    uint8_t MapColor(uint8_t color) const;

    // ---- cursor ----------------------------------------------------------
    void SetCursor(int x, int y);
    void ShowCursor();
    void HideCursor();
    void BlockCursor();

    // ---- state -----------------------------------------------------------
    bool GetState(uint16_t state) const { return (State & state) == state; }
    virtual void SetState(uint16_t state, bool enable);
    void Show();
    void Hide();
    void Select();
    bool Focus();
    void MakeFirst();
    void PutInFrontOf(TView* target);
    TView* TopView();
    TView* NextView() const;  // nullptr at the end of the owner's list
    TView* PrevView() const;
    TView* Prev() const;  // circular, like Next

    // ---- events ----------------------------------------------------------
    virtual void HandleEvent(TEvent& event);
    virtual void GetEvent(TEvent& event);  // through the owner chain to the program
    virtual void PutEvent(TEvent& event);
    // Puts a command event (what the loop will take next) through PutEvent.
    void PutCommand(uint16_t command, void* infoPtr = nullptr);
    void KeyEvent(TEvent& event);  // waits for a key
    bool MouseEvent(TEvent& event, uint16_t mask);  // waits for one of mask; false on release
    void ClearEvent(TEvent& event);  // what := evNothing, message.infoPtr := this
    virtual uint16_t GetHelpCtx();
    virtual bool Valid(uint16_t command);

    // ---- modal execution -------------------------------------------------
    virtual uint16_t Execute();
    virtual void EndModal(uint16_t command);

    // ---- data records (dialogs) -----------------------------------------
    virtual uint16_t DataSize();
    virtual void GetData(void* rec);
    virtual void SetData(const void* rec);

    // ---- commands ----------------------------------------------------------
    static bool CommandEnabled(uint16_t command);
    static void EnableCommands(const TCommandSet& commands);
    static void DisableCommands(const TCommandSet& commands);
    static void EnableCommand(uint16_t command);
    static void DisableCommand(uint16_t command);
    static void GetCommands(TCommandSet& commands);
    static void SetCommands(const TCommandSet& commands);

    // After the view was read from a stream and its links were made.
    virtual void Awaken() {}

    TGroup* Owner = nullptr;
    TView* Next = nullptr;  // circular list of the owner's subviews
    TPoint Origin;
    TPoint Size;
    TPoint Cursor;
    uint8_t GrowMode = 0;
    uint8_t DragMode = dmLimitLoY;
    uint16_t HelpCtx = hcNoContext;
    uint16_t State = sfVisible;
    uint16_t Options = 0;
    uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

    static TCommandSet CurCommandSet;
    static bool CommandSetChanged;
    static constexpr uint8_t ErrorAttr = 0xCF;
};

// Hands an event to receiver->HandleEvent at once. Returns event.message.infoPtr
// when the receiver cleared the event (by convention the handler puts itself
// there), else nullptr.
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);

}  // namespace tv
