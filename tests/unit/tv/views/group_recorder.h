// Views that write down which events reach them and in what order.
#pragma once

#include <string>
#include <vector>

#include "tv/views/group.h"

namespace tv::testing {

class RecordingView : public TView {
public:
    RecordingView(std::string name, std::vector<std::string>& log, TRect bounds = TRect(0, 0, 10, 10))
        : TView(bounds), name_(std::move(name)), log_(log) {
        Options |= ofSelectable;
        EventMask |= evBroadcast;
    }
    void HandleEvent(TEvent& event) override {
        TView::HandleEvent(event);
        if (event.what & logged) log_.push_back(name_);
        if (consume && event.what != evNothing) ClearEvent(event);
    }
    bool consume = false;
    uint16_t logged = 0xFFFF;  // the event classes written down

private:
    std::string name_;
    std::vector<std::string>& log_;
};

}  // namespace tv::testing
