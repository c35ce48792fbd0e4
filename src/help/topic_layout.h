// Where every screen line of a topic starts at one width. Built once per
// width, so that counting lines, fetching a line far down and locating a
// cross-reference need no walk over the whole text.
#pragma once

#include <vector>

#include "help/paragraph.h"

namespace help {

struct LineStart {
    const Paragraph* InParagraph = nullptr;
    int Offset = 0;    // within the paragraph
    int Position = 0;  // within the topic's text, from 0
};

class TopicLayout {
public:
    bool IsFor(int width) const { return width_ == width; }
    void Build(const Paragraph* first, int width);
    void Clear() { width_ = 0; lines_.clear(); }

    const std::vector<LineStart>& Lines() const { return lines_; }
    // Number of lines that start before the given text position (from 0).
    int LinesBefore(int position) const;

private:
    int width_ = 0;  // 0: not built
    std::vector<LineStart> lines_;
};

}  // namespace help
