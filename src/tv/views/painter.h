// Paints a view tree into one frame buffer, back to front, each view clipped
// to itself and every owner, with the shadows of the views that cast one, and
// finds where the text cursor shows. Views reach the painter only through
// TView's Write* calls; outside a paint those calls only mark the screen out
// of date.
#pragma once

#include "tv/system/core/types.h"

namespace tv {

class TView;
struct TRect;

// Something on screen changed since the last frame.
void InvalidateScreen();
bool ScreenInvalid();

struct CursorPlace {
    TPoint where;
    CursorShape shape = CursorShape::Hidden;
};

class TPainter {
public:
    // cells: width * height, row-major; the painter becomes the active one.
    TPainter(const TView& root, Cell* cells, int width, int height);
    ~TPainter();
    TPainter(const TPainter&) = delete;
    TPainter& operator=(const TPainter&) = delete;

    static TPainter* Active();

    // w * h cells of view v at its local (x, y); stride is the distance in
    // cells between the source rows (0 repeats one row).
    void Write(const TView& v, int x, int y, int w, int h, const Cell* cells, int stride);
    // Darkens the cells right of and below v, clipped to v's owners.
    void Shadow(const TView& v);
    // The focused view's cursor when it is shown and not covered.
    CursorPlace FindCursor() const;

    static constexpr uint8_t ShadowAttr = 0x08;
    // Columns right of and rows below a view that its shadow covers; none on
    // a monochrome display, where a dark cell cannot be told from a black one.
    static TPoint ShadowSize;

private:
    // Turns r (local to v) into screen coordinates clipped by v and its owners;
    // false when v is not part of the painted tree or nothing is left.
    bool Place(const TView& v, TRect& r, TPoint& origin) const;

    const TView& root_;
    Cell* cells_;
    int width_, height_;
    TPainter* previous_;
};

}  // namespace tv
