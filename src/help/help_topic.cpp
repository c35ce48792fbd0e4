/*
 * Loads, stores and lays out a topic, and converts between positions in its text and screen
 * columns and lines. Load fills the paragraph chain through AppendParagraph and the reference
 * table directly. Methods that need line starts go through Layout, which rebuilds them when the
 * width has changed. LineText also keeps a cache of its own, so reading lines in ascending order
 * continues from the last one.
 */
#include "help/help_topic.h"

#include <algorithm>
#include <limits>

#include "help/wrap_line.h"

namespace help {
namespace {

// Limits rather than wraps: 40000 becomes 32767, where a plain cast would give a negative number.
int16_t ClampToInt16(int v) {
    return int16_t(std::clamp<int>(v, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
}

// Two bytes of target, two of text offset, one of length, as Store writes them.
constexpr std::size_t CrossRefRecordSize = 5;

}  // namespace

HelpTopic::~HelpTopic() {
    // Freed one by one: a chain of thousands of paragraphs must not recurse.
    std::unique_ptr<Paragraph> p = std::move(firstParagraph_);
    while (p) p = std::move(p->Next);
}

std::unique_ptr<HelpTopic> HelpTopic::Load(tv::TStream& s) {
    auto topic = std::make_unique<HelpTopic>();
    for (int16_t count = s.ReadI16(); count > 0 && s.Status == tv::stOk; --count) {
        uint16_t length = s.ReadU16();
        // Checked before the string is allocated, so a damaged length cannot claim memory for
        // absent bytes. The extra 1 is the wrap flag.
        if (!s.CanRead(std::size_t(length) + 1)) break;
        bool wraps = s.ReadU8() != 0;
        std::string text(length, '\0');
        s.Read(text.data(), length);
        topic->AppendParagraph(std::make_unique<Paragraph>(wraps, std::move(text)));
    }
    int16_t refCount = s.ReadI16();
    if (refCount > 0 && s.CanRead(std::size_t(refCount) * CrossRefRecordSize)) {
        // One read for the whole table: an unbuffered stream pays per read.
        std::vector<uint8_t> bytes(std::size_t(refCount) * CrossRefRecordSize);
        s.Read(bytes.data(), bytes.size());
        topic->refTable_.resize(std::size_t(refCount));
        const uint8_t* p = bytes.data();
        for (CrossRef& r : topic->refTable_) {
            // Low byte first: 0x34 0x12 gives 0x1234.
            r.TargetContext = uint16_t(p[0] | p[1] << 8);
            r.TextOffset = int16_t(uint16_t(p[2] | p[3] << 8));
            r.RefLength = p[4];
            p += CrossRefRecordSize;
        }
    }
    return topic;
}

// Writes the fields in the order and sizes Load reads them; a change to either must be made in
// both.
void HelpTopic::Store(tv::TStream& s) const {
    int count = 0;
    for (const Paragraph* p = FirstParagraph(); p != nullptr; p = p->Next.get()) ++count;
    s.WriteI16(ClampToInt16(count));
    for (const Paragraph* p = FirstParagraph(); p != nullptr; p = p->Next.get()) {
        s.WriteU16(uint16_t(p->TextLength()));
        s.WriteU8(p->Wraps ? 1 : 0);
        s.Write(p->Text.data(), p->Text.size());
    }
    s.WriteI16(CountCrossRefs());
    for (const CrossRef& r : refTable_) {
        s.WriteU16(r.TargetContext);
        s.WriteI16(r.TextOffset);
        s.WriteU8(r.RefLength);
    }
}

void HelpTopic::AppendParagraph(std::unique_ptr<Paragraph> paragraph) {
    // The paragraph must not be null. A chain already hanging on it is dropped, so exactly one
    // paragraph is added.
    paragraph->Next.reset();
    // Taken before the move below, which leaves `paragraph` empty.
    Paragraph* added = paragraph.get();
    (lastParagraph_ != nullptr ? lastParagraph_->Next : firstParagraph_) = std::move(paragraph);
    lastParagraph_ = added;
    layout_.Clear();
}

int HelpTopic::LayoutWidth() const { return WrapWidth < 1 ? 1 : WrapWidth; }

// Compares widths at each call, which is why SetWrapWidth can simply assign the number.
const TopicLayout& HelpTopic::Layout() {
    const int width = LayoutWidth();
    if (!layout_.IsFor(width)) layout_.Build(FirstParagraph(), width);
    return layout_;
}

int16_t HelpTopic::CountLines() { return ClampToInt16(int(Layout().Lines().size())); }

int16_t HelpTopic::CountCrossRefs() const { return ClampToInt16(int(refTable_.size())); }

std::string HelpTopic::LineText(int16_t n) {
    // A cache found at another width says nothing about lines at this one.
    if (cacheWidth_ != WrapWidth) {
        // No int16_t exceeds 32767, so the test below fails and the layout is used.
        CacheLine = 32767;
        cacheWidth_ = WrapWidth;
    }
    const Paragraph* p = nullptr;
    int o = 0;
    int k = 0;
    if (CacheLine < n) {
        k = n - CacheLine;
        p = CacheParagraph;
        o = CacheOffset;
    } else if (n >= 1 && n <= int(Layout().Lines().size())) {
        // Starting afresh: the layout knows where line n begins.
        const LineStart& start = Layout().Lines()[std::size_t(n - 1)];
        // The layout gives the start of line n itself, so the first line wrapped is the answer.
        k = 1;
        p = start.InParagraph;
        o = start.Offset;
    }
    CacheLine = n;
    for (; p != nullptr; p = p->Next.get(), o = 0) {
        while (o < p->TextLength()) {
            --k;
            std::string line = WrapLine(p->Text, o, p->Wraps, WrapWidth);
            if (k == 0) {
                // WrapLine has moved `o` behind the returned line, where the next one starts.
                CacheOffset = o;
                CacheParagraph = p;
                return line;
            }
        }
    }
    // Past the last line: every later line is past it too.
    CacheParagraph = nullptr;
    CacheOffset = 0;
    return {};
}

CrossRefPlace HelpTopic::LocateCrossRef(int16_t i) {
    if (i < 1 || i > CountCrossRefs()) return {};
    const CrossRef& ref = refTable_[std::size_t(i - 1)];
    // TextOffset counts from 1, LocateText from 0.
    const TextPlace place = LocateText(ref.TextOffset - 1);
    return {place.Column, place.Line, ref.RefLength, ref.TargetContext};
}

std::string HelpTopic::WholeText() const {
    std::string text;
    for (const Paragraph* p = FirstParagraph(); p != nullptr; p = p->Next.get()) text += p->Text;
    return text;
}

TextPlace HelpTopic::LocateText(int position) {
    const TopicLayout& layout = Layout();
    int line = layout.LinesBefore(position + 1);
    int start = line > 0 ? layout.Lines()[std::size_t(line - 1)].Position : 0;
    return {ClampToInt16(position - start), ClampToInt16(line)};
}

int HelpTopic::TextPositionAt(int column, int line) {
    const std::vector<LineStart>& lines = Layout().Lines();
    if (lines.empty() || line < 1) return 0;
    if (line > int(lines.size())) {
        const LineStart& last = lines.back();
        // Start of the last paragraph plus its length: Position 140, Offset 40 and length 55 give
        // 155.
        return last.Position - last.Offset + last.InParagraph->TextLength();
    }
    const LineStart& start = lines[std::size_t(line - 1)];
    // Cut at the layout's own width, so the line ends where the layout broke it.
    const int length = CutLine(start.InParagraph->Text, start.Offset, start.InParagraph->Wraps, LayoutWidth()).Length;
    return start.Position + std::clamp(column, 0, length);
}

}  // namespace help
