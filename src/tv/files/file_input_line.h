// The file dialog's name line: while another control has the focus it
// shows the name focused in the file list (a directory as "name/" and the
// dialog's pattern, so that accepting it opens the directory).
#pragma once

#include "tv/dialogs/input_line.h"

namespace tv {

// Paths are never cut: the line holds as much as the system allows.
constexpr int MaxPathLength = 4096;

class TFileInputLine : public TInputLine {
public:
    explicit TFileInputLine(const TRect& bounds, int maxLen = MaxPathLength);

    void HandleEvent(TEvent& event) override;
};

}  // namespace tv
