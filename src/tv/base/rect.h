// Rectangles in cell coordinates; B is exclusive, as everywhere in the framework.
#pragma once

#include <algorithm>

#include "tv/system/core/types.h"

namespace tv {

// Does the arithmetic on half-open cell rectangles: moving, growing, clipping, joining and testing
// points. The methods that change a rectangle do so in place and don't check its order, so Empty
// is the test to make after Intersect or a negative Grow.
struct TRect {
    TPoint A, B;

    constexpr TRect() = default;
    constexpr TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
    constexpr TRect(TPoint a, TPoint b) : A(a), B(b) {}

    constexpr void Move(int dx, int dy) { A.X += dx; A.Y += dy; B.X += dx; B.Y += dy; }
    constexpr void Grow(int dx, int dy) { A.X -= dx; A.Y -= dy; B.X += dx; B.Y += dy; }
    // Rectangles that don't meet leave A past B: X ranges 0-5 and 7-9 give A.X 7 and B.X 5, which
    // Empty reports.
    constexpr void Intersect(const TRect& r) {
        A.X = std::max(A.X, r.A.X); A.Y = std::max(A.Y, r.A.Y);
        B.X = std::min(B.X, r.B.X); B.Y = std::min(B.Y, r.B.Y);
    }
    constexpr void Union(const TRect& r) {
        A.X = std::min(A.X, r.A.X); A.Y = std::min(A.Y, r.A.Y);
        B.X = std::max(B.X, r.B.X); B.Y = std::max(B.Y, r.B.Y);
    }
    constexpr bool Contains(TPoint p) const { return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y; }
    constexpr bool Empty() const { return A.X >= B.X || A.Y >= B.Y; }
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

}  // namespace tv
