// Two small views of the program's corners: the time of day and the free
// heap memory. Each redraws only when what it shows has changed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tv/system/core/clock_types.h"
#include "tv/views/view.h"

namespace tv {

// "hh:mm:ss", two digits each, in a view 9 cells wide.
class TClockView : public TView {
public:
    using TimeSource = std::function<TimeOfDay()>;
    explicit TClockView(const TRect& bounds, TimeSource source);

    void Draw() override;
    void Update();  // from the program's idle turn
    const std::string& Shown() const { return shown_; }
    // Milliseconds until the shown text changes, -1 while nobody can see it:
    // how long the program may sleep for this view's sake.
    int MsUntilChange() const;

private:
    TimeSource source_;
    std::string shown_;
};

// The free heap bytes as a decimal number, right-aligned.
class THeapView : public TView {
public:
    using BytesSource = std::function<uint64_t()>;
    explicit THeapView(const TRect& bounds, BytesSource source);

    void Draw() override;
    void Update();
    uint64_t Shown() const { return shown_; }

private:
    BytesSource source_;
    uint64_t shown_ = 0;
};

}  // namespace tv
