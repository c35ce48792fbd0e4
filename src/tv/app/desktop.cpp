// The desktop, its background, and the tiling and cascading of windows.
#include "tv/app/desktop.h"

#include "tv/base/commands.h"

namespace tv {

TBackground::TBackground(const TRect& bounds, uint8_t pattern) : TView(bounds), Pattern(pattern) {
    GrowMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
    TDrawBuffer b;
    b.MoveChar(0, Pattern, MapColor(1), Size.X);
    // One row is composed in the buffer and written to all Size.Y rows.
    WriteLine(0, 0, Size.X, Size.Y, b);
}

const TPalette* TBackground::GetPalette() const {
    static const TPalette palette = "\x01";
    return &palette;
}

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    InitBackground();
    if (Background != nullptr) Insert(Background);
}

void TDesktop::InitBackground() { Background = new TBackground(GetExtent(), 0xB0); }

void TDesktop::HandleEvent(TEvent& event) {
    TGroup::HandleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
        case cmNext:
            FocusNext(false);
            break;
        case cmPrev:
            // Just in front of the background means behind all the other windows, so the next one
            // comes up. Valid(cmReleasedFocus) is asked first because the current view may refuse
            // to give up the focus.
            if (Current != nullptr && Valid(cmReleasedFocus)) Current->PutInFrontOf(Background);
            break;
        default:
            return;
    }
    ClearEvent(event);
}

namespace {

bool Tileable(const TView* p) { return (p->Options & ofTileable) && p->GetState(sfVisible); }

// The largest i with i * i <= n.
int IntSqrt(int n) {
    // Tile returns early when there is nothing to tile, so n is at least 1 here, and so is the
    // result. MostEqualDivisors relies on that when it divides by it.
    int i = 0;
    while ((i + 1) * (i + 1) <= n) ++i;
    return i;
}

// The most square split of n tiles into columns and rows.
void MostEqualDivisors(int n, int& cols, int& rows, bool favorRows) {
    int i = IntSqrt(n);
    if (n % i != 0 && n % (i + 1) == 0) ++i;
    // From here on i is the larger factor. Seven tiles start with i = 2, and 7 / 2 = 3 makes it 3;
    // with favorRows that gives two columns of three rows, and Tile finds 7 % 2 = 1 left over.
    if (i < n / i) i = n / i;
    if (favorRows) {
        cols = n / i;
        rows = i;
    } else {
        rows = n / i;
        cols = i;
    }
}

// Multiplies before dividing, so the rounding is spread over the tiles and neighbours share an
// edge without gaps. Three columns over 0 to 80 get their dividers at 0, 26, 53 and 80.
int DividerLoc(int lo, int hi, int num, int pos) { return int((long(hi - lo) * pos) / num) + lo; }

struct TileGrid {
    TRect area;
    int cols, rows, leftOver;

    // Tile pos (0-based): the first columns hold rows tiles each, the last
    // leftOver columns one more.
    TRect At(int pos) const {
        // The number of tiles in the columns without an extra one. Five tiles in two columns of
        // two rows leave one over, so d = 2: tiles 0 and 1 fill column 0, and tile 4 gets x = 2 /
        // 3 + 1 = 1 and y = 2 % 3 = 2.
        const int d = (cols - leftOver) * rows;
        int x, y, rowsHere;
        if (pos < d) {
            x = pos / rows;
            y = pos % rows;
            rowsHere = rows;
        } else {
            x = (pos - d) / (rows + 1) + (cols - leftOver);
            y = (pos - d) % (rows + 1);
            rowsHere = rows + 1;
        }
        return TRect(DividerLoc(area.A.X, area.B.X, cols, x), DividerLoc(area.A.Y, area.B.Y, rowsHere, y),
                     DividerLoc(area.A.X, area.B.X, cols, x + 1), DividerLoc(area.A.Y, area.B.Y, rowsHere, y + 1));
    }
};

}  // namespace

void TDesktop::Tile(const TRect& r) {
    int count = 0;
    ForEach([&](TView* p) { count += Tileable(p) ? 1 : 0; });
    if (count == 0) return;
    TileGrid grid{r, 0, 0, 0};
    MostEqualDivisors(count, grid.cols, grid.rows, !TileColumnsFirst);
    // Checked before any window is moved, so when the area is too small the windows stay where
    // they were.
    if ((r.B.X - r.A.X) / grid.cols == 0 || (r.B.Y - r.A.Y) / grid.rows == 0) {
        TileError();
        return;
    }
    grid.leftOver = count % grid.cols;
    // Tiles are handed out from the last to the first: the first window that ForEach visits gets
    // the highest number.
    int tile = count - 1;
    ForEach([&](TView* p) {
        if (!Tileable(p)) return;
        p->Locate(grid.At(tile));
        --tile;
    });
}

void TDesktop::Cascade(const TRect& r) {
    int count = 0;
    TView* last = nullptr;
    ForEach([&](TView* p) {
        if (!Tileable(p)) return;
        ++count;
        last = p;
    });
    if (count == 0) return;
    TPoint min, max;
    // Only the window visited last is asked for its minimum size, and that stands for all of them.
    last->SizeLimits(min, max);
    if (min.X > r.B.X - r.A.X - count || min.Y > r.B.Y - r.A.Y - count) {
        TileError();
        return;
    }
    // The offset falls as ForEach goes on: three windows get 2, 1 and 0. Each keeps the lower
    // right corner of r and moves only its upper left one, so the last visited fills r completely.
    int offset = count - 1;
    ForEach([&](TView* p) {
        if (!Tileable(p) || offset < 0) return;
        p->Locate(TRect(r.A.X + offset, r.A.Y + offset, r.B.X, r.B.Y));
        --offset;
    });
}

}  // namespace tv
