// The reference reader's costs: opening a file and showing a topic, laying
// out and drawing the largest topic the format allows, and locating 200
// cross-references as one Tab's redraw does.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/reference_writer.h"
#include "tv/streams/stream_file.h"

namespace {

// Russian-looking prose in CP866: words of 2 to 11 letters.
std::string Prose(std::size_t bytes, unsigned seed) {
    std::string s;
    while (s.size() < bytes) {
        seed = seed * 1103515245u + 12345u;
        std::size_t word = 2 + (seed >> 16) % 10;
        for (std::size_t i = 0; i < word && s.size() < bytes; ++i) s += char(0xA0 + (seed >> (i % 13)) % 16);
        if (s.size() < bytes) s += ' ';
    }
    return s;
}

// The largest topic: 32767 bytes of text in paragraphs of about 600 bytes,
// every third one a non-wrapping table, and refs cross-references spread
// over the text.
std::unique_ptr<help::HelpTopic> LargestTopic(int refs) {
    auto topic = std::make_unique<help::HelpTopic>();
    int total = 0;
    for (unsigned i = 0; total < 32767; ++i) {
        bool table = i % 3 == 2;
        std::size_t want = std::min<std::size_t>(600, std::size_t(32767 - total));
        std::string text = Prose(want, i);
        if (table)
            for (std::size_t k = 70; k < text.size(); k += 71) text[k] = '\r';
        else if (text.size() > 1)
            text.back() = '\r';
        total += int(text.size());
        topic->AppendParagraph(std::make_unique<help::Paragraph>(!table, std::move(text)));
    }
    for (int r = 0; r < refs; ++r)
        topic->AppendCrossRef({uint16_t(1000 + r), int16_t(1 + int64_t(r) * 32000 / refs), 8});
    return topic;
}

// A reference file of 200 topics, the first one the largest topic, written
// as the help compiler writes one.
std::string MakeReferenceFile() {
    std::vector<std::unique_ptr<help::HelpTopic>> topics;
    std::vector<help::ReferenceEntry> entries;
    for (uint16_t c = 0; c < 200; ++c) {
        if (c == 0) {
            topics.push_back(LargestTopic(200));
        } else {
            topics.push_back(std::make_unique<help::HelpTopic>());
            topics.back()->AppendParagraph(std::make_unique<help::Paragraph>(true, Prose(1500, c)));
        }
        entries.push_back({c, topics.back().get()});
    }
    std::string path = (std::filesystem::temp_directory_path() / "marvolin-bench.hlp").string();
    tv::TBufStream out(path, tv::stCreate);
    help::StoreReference(out, entries);
    out.Flush();
    if (out.Status != tv::stOk) throw std::runtime_error("cannot write " + path);
    return path;
}

// What a viewer's Draw asks of the topic for one screen at (dy, rows).
void DrawScreen(help::HelpTopic& topic, int16_t width, int16_t dy, int16_t rows) {
    topic.SetWrapWidth(width);
    int16_t n = 0;
    help::CrossRefPlace place;
    int16_t count = topic.CountCrossRefs();
    while (n < count && place.Line <= dy) place = topic.LocateCrossRef(++n);
    for (int16_t r = 1; r <= rows; ++r) {
        benchmark::DoNotOptimize(topic.LineText(int16_t(r + dy)));
        while (place.Line == r + dy) place = ++n <= count ? topic.LocateCrossRef(n) : help::CrossRefPlace{};
    }
}

void BM_OpenFileAndDrawFirstScreen(benchmark::State& state) {
    static const std::string path = MakeReferenceFile();
    for (auto _ : state) {
        help::HelpFile file(std::make_unique<tv::TDosStream>(path, tv::stOpenRead));
        std::unique_ptr<help::HelpTopic> topic = file.ReadTopic(uint16_t(state.range(0)));
        topic->SetWrapWidth(46);
        benchmark::DoNotOptimize(topic->CountLines());
        DrawScreen(*topic, 46, 0, 16);
    }
}
BENCHMARK(BM_OpenFileAndDrawFirstScreen)->Arg(0)->Arg(150)->Unit(benchmark::kMicrosecond);

// A new width: the layout is built again, then a full screen is drawn from
// the middle of the topic.
void BM_ResizeAndRedrawLargestTopic(benchmark::State& state) {
    auto topic = LargestTopic(200);
    int16_t width = int16_t(state.range(0)), rows = int16_t(state.range(1));
    int16_t toggle = 0;
    for (auto _ : state) {
        topic->SetWrapWidth(int16_t(width + toggle));  // forces a new layout
        toggle ^= 1;
        int16_t lines = topic->CountLines();
        DrawScreen(*topic, topic->WrapWidth, int16_t(lines / 2), rows);
    }
}
BENCHMARK(BM_ResizeAndRedrawLargestTopic)->Args({46, 16})->Args({78, 23})->Args({300, 98})
    ->Unit(benchmark::kMicrosecond);

// The same width again: a scroll or a Tab redraws the screen.
void BM_RedrawLargestTopic(benchmark::State& state) {
    auto topic = LargestTopic(200);
    int16_t width = int16_t(state.range(0)), rows = int16_t(state.range(1));
    topic->SetWrapWidth(width);
    int16_t bottom = int16_t(topic->CountLines() - rows);
    for (auto _ : state) DrawScreen(*topic, width, bottom, rows);
}
BENCHMARK(BM_RedrawLargestTopic)->Args({46, 16})->Args({78, 23})->Args({300, 98})
    ->Unit(benchmark::kMicrosecond);

void BM_LocateAll200CrossRefs(benchmark::State& state) {
    auto topic = LargestTopic(200);
    topic->SetWrapWidth(46);
    for (auto _ : state)
        for (int16_t i = 1; i <= topic->CountCrossRefs(); ++i) benchmark::DoNotOptimize(topic->LocateCrossRef(i));
}
BENCHMARK(BM_LocateAll200CrossRefs)->Unit(benchmark::kMicrosecond);

}  // namespace
