/*
 * Walks the paragraphs once, recording each line's start, then answers position queries by binary
 * search. The lines point into the paragraphs, which must outlive them.
 */
#include "help/topic_layout.h"

#include <algorithm>

#include "help/wrap_line.h"

namespace help {

void TopicLayout::Build(const Paragraph* first, int width) {
    lines_.clear();
    width_ = width;
    int base = 0;
    for (const Paragraph* p = first; p != nullptr; p = p->Next.get()) {
        for (int o = 0; o < p->TextLength();) {
            lines_.push_back({p, o, base + o});
            // Needs a width of at least 1, or the offset might not advance.
            o += CutLine(p->Text, o, p->Wraps, width).Consumed;
        }
        base += p->TextLength();
    }
}

// With lines starting at 0, 40 and 80, position 40 gives 1 and 41 gives 2.
int TopicLayout::LinesBefore(int position) const {
    auto it = std::lower_bound(lines_.begin(), lines_.end(), position,
                               [](const LineStart& l, int pos) { return l.Position < pos; });
    return int(it - lines_.begin());
}

}  // namespace help
