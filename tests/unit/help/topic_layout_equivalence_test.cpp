// The topic answers from a per-width table of line starts. These tests walk
// the paragraphs the plain way, line by line from the start, and demand the
// same answers for random topics, widths and orders of requests.
#include <gtest/gtest.h>

#include <random>

#include "help/wrap_line.h"
#include "topic_fixtures.h"

namespace {

// The walks without any table.
class PlainWalk {
public:
    explicit PlainWalk(const help::HelpTopic& t) : topic_(t) {}

    // WrapLine moves o behind the line it cuts, so each call is one line; an empty paragraph never
    // enters the inner loop and adds none.
    int CountLines(int16_t width) const {
        int lines = 0;
        for (const help::Paragraph* p = topic_.FirstParagraph(); p; p = p->Next.get())
            for (int o = 0; o < p->TextLength(); ++lines) help::WrapLine(p->Text, o, p->Wraps, width);
        return lines;
    }

    // Line n with the one-line cache; a request past the end leaves the
    // cache at the end, and a new width starts afresh.
    std::string LineText(int16_t n, int16_t width) {
        // No int16_t is greater than 32767, so after this reset the test below can't choose the
        // cached place and the walk starts at the first paragraph.
        if (width != width_) {
            cacheLine_ = 32767;
            width_ = width;
        }
        const help::Paragraph* p = topic_.FirstParagraph();
        int o = 0, k = n;
        if (cacheLine_ < n) {
            k = n - cacheLine_;
            p = cacheParagraph_;
            o = cacheOffset_;
        }
        cacheLine_ = n;
        for (; p; p = p->Next.get(), o = 0) {
            while (o < p->TextLength()) {
                --k;
                std::string line = help::WrapLine(p->Text, o, p->Wraps, width);
                if (k == 0) {
                    // WrapLine has already moved o, so this is the start of the following line. It
                    // may equal the paragraph's length; the next request then skips the inner loop
                    // and goes to the next paragraph.
                    cacheOffset_ = o;
                    cacheParagraph_ = p;
                    return line;
                }
            }
        }
        cacheParagraph_ = nullptr;
        return {};
    }

    help::CrossRefPlace Locate(int16_t i, int16_t width) const {
        const help::CrossRef& r = topic_.RefTable()[std::size_t(i - 1)];
        int t = r.TextOffset, base = 0, o = 0, start = 0, line = 0;
        const help::Paragraph* p = topic_.FirstParagraph();
        while (p && base + o < t) {
            // Only an empty paragraph gets here, since a used-up one is left at the bottom of the
            // loop; it is passed without counting a line.
            if (o >= p->TextLength()) {
                base += p->TextLength();
                p = p->Next.get();
                o = 0;
                continue;
            }
            start = base + o;
            help::WrapLine(p->Text, o, p->Wraps, width);
            ++line;
            if (o >= p->TextLength()) {
                base += p->TextLength();
                p = p->Next.get();
                o = 0;
            }
        }
        return {int16_t(t - start - 1), int16_t(line), r.RefLength, r.TargetContext};
    }

private:
    const help::HelpTopic& topic_;
    int16_t width_ = 0;
    int16_t cacheLine_ = 32767;
    int cacheOffset_ = 0;
    const help::Paragraph* cacheParagraph_ = nullptr;
};

std::unique_ptr<help::HelpTopic> RandomTopic(std::mt19937& rng) {
    static const char alphabet[] = "aaaaabbbcc    \r\n-";
    auto topic = std::make_unique<help::HelpTopic>();
    int paragraphs = int(rng() % 8);
    int total = 0;
    for (int i = 0; i < paragraphs; ++i) {
        // One paragraph in five is empty; of the rest one in four may have up to 699 characters,
        // well over the 255 a line can hold, and the others stay below 90.
        int length = rng() % 5 == 0 ? 0 : int(rng() % (rng() % 4 == 0 ? 700 : 90));
        std::string text;
        for (int k = 0; k < length; ++k) text += alphabet[rng() % (sizeof alphabet - 1)];
        total += length;
        topic->AppendParagraph(std::make_unique<help::Paragraph>(rng() % 3 != 0, std::move(text)));
    }
    int refs = int(rng() % 12);
    // The offsets run from -5 to total + 14, so some references lie before or behind the text.
    for (int i = 0; i < refs; ++i)
        topic->AppendCrossRef({uint16_t(rng()), int16_t(int(rng() % (total + 20)) - 5), uint8_t(rng())});
    return topic;
}

TEST(TopicLayoutEquivalence, CountsLinesAndLocationsAsThePlainWalk) {
    std::mt19937 rng(20261223);
    const int16_t widths[] = {-3, 0, 1, 2, 3, 5, 13, 46, 78, 255, 256, 257, 300};
    for (int round = 0; round < 300; ++round) {
        auto topic = RandomTopic(rng);
        PlainWalk plain(*topic);
        for (int16_t w : widths) {
            topic->SetWrapWidth(w);
            // The topic gets the raw width and the walk gets at least 1, so -3 and 0 must lay the
            // topic out exactly as 1 does.
            int16_t effective = w < 1 ? 1 : w;
            ASSERT_EQ(topic->CountLines(), plain.CountLines(effective)) << "round " << round << " width " << w;
            for (int16_t i = 1; i <= topic->CountCrossRefs(); ++i)
                ASSERT_EQ(topic->LocateCrossRef(i), plain.Locate(i, effective))
                    << "round " << round << " width " << w << " ref " << i;
        }
    }
}

// Both sides remember something between requests, so one topic and one walk serve all 60 requests
// of a round: the answers must agree after any history of widths and lines, not just on a fresh
// object.
TEST(TopicLayoutEquivalence, LinesInAnyOrderAreThoseOfThePlainWalk) {
    std::mt19937 rng(866);
    const int16_t widths[] = {1, 7, 46, 78, 300};
    for (int round = 0; round < 200; ++round) {
        auto topic = RandomTopic(rng);
        PlainWalk plain(*topic);
        for (int request = 0; request < 60; ++request) {
            int16_t w = widths[rng() % 5];
            // Counted at the width left by the previous request, before w is set, so n may lie far
            // beyond the end at the new width. Against this count, runs go up to two lines past
            // the end and jumps reach from -2 to lines + 2.
            int16_t lines = std::max<int16_t>(1, topic->CountLines());
            // Mostly the next line, as a drawing asks; sometimes a jump.
            int16_t n = rng() % 4 != 0 ? int16_t(request % (lines + 2) + 1) : int16_t(int(rng() % (lines + 5)) - 2);
            topic->SetWrapWidth(w);
            ASSERT_EQ(topic->LineText(n), plain.LineText(n, w)) << "round " << round << " line " << n;
        }
    }
}

}  // namespace
