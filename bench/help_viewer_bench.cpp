// The help window on the whole application, drawn on the headless screen:
// opening the reference and showing a topic, full redraws of the largest
// topic the format allows at 80 x 25 and 300 x 100, and one Tab.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_viewer.h"
#include "help/help_window.h"
#include "help/reference_writer.h"
#include "shell/marvolin_app.h"
#include "text/cp866.h"
#include "tv/streams/stream_file.h"
#include "tv/system/core/headless_driver.h"

namespace {

using namespace text::literals;

constexpr int MaxTopicText = 32767;
constexpr int MaxCrossRefs = 13107;

// Words of the reference's own vocabulary, cycled in a scrambled order.
std::string Prose(int bytes, unsigned seed) {
    static const std::vector<std::string_view> words = {
        "сеть"_cp, "узел"_cp, "пойнт"_cp, "почта"_cp, "эхоконференция"_cp, "FidoNet"_cp, "адрес"_cp,
        "зона"_cp, "регион"_cp, "нодлист"_cp, "и"_cp, "по"_cp, "сессия"_cp, "мейлер"_cp, "тоссер"_cp};
    std::string s;
    while (int(s.size()) < bytes) {
        seed = seed * 1664525u + 1013904223u;
        s += words[(seed >> 16) % words.size()];
        s += ' ';
    }
    s.resize(std::size_t(bytes));
    return s;
}

// 32767 bytes of text, as the format allows at most: wrapping paragraphs of
// about 700 bytes with every fourth one a table of 70-column lines, and
// `refs` cross-references of 6 characters spread evenly over the text.
std::unique_ptr<help::HelpTopic> LargestTopic(int refs) {
    auto topic = std::make_unique<help::HelpTopic>();
    for (int total = 0, i = 0; total < MaxTopicText; ++i) {
        const bool table = i % 4 == 3;
        std::string text = Prose(std::min(700, MaxTopicText - total), unsigned(i));
        for (std::size_t k = table ? 70 : text.size() - 1; k < text.size(); k += 71) text[k] = '\r';
        total += int(text.size());
        topic->AppendParagraph(std::make_unique<help::Paragraph>(!table, std::move(text)));
    }
    const int step = (MaxTopicText - 6) / refs;
    for (int r = 0; r < refs; ++r) topic->AppendCrossRef({uint16_t(100 + r % 100), int16_t(1 + r * step), 6});
    return topic;
}

std::unique_ptr<help::HelpTopic> OrdinaryTopic(unsigned seed) {
    auto topic = std::make_unique<help::HelpTopic>();
    topic->AppendParagraph(std::make_unique<help::Paragraph>(true, Prose(1500, seed)));
    for (int r = 0; r < 10; ++r) topic->AppendCrossRef({uint16_t(100 + r), int16_t(1 + r * 140), 6});
    return topic;
}

// Topic 0: the largest with 200 cross-references; topic 1: the largest with
// as many cross-references as the format allows; 2 to 199: ordinary topics.
const std::string& ReferenceFile() {
    static const std::string path = [] {
        std::vector<std::unique_ptr<help::HelpTopic>> topics;
        std::vector<help::ReferenceEntry> entries;
        for (uint16_t c = 0; c < 200; ++c) {
            topics.push_back(c == 0 ? LargestTopic(200) : c == 1 ? LargestTopic(MaxCrossRefs) : OrdinaryTopic(c));
            entries.push_back({c, topics.back().get()});
        }
        std::string p = (std::filesystem::temp_directory_path() / "marvolin-viewer-bench.hlp").string();
        tv::TBufStream out(p, tv::stCreate);
        help::StoreReference(out, entries);
        out.Flush();
        if (out.Status != tv::stOk) throw std::runtime_error("cannot write " + p);
        return p;
    }();
    return path;
}

std::unique_ptr<help::HelpFile> OpenReference() {
    return std::make_unique<help::HelpFile>(std::make_unique<tv::TDosStream>(ReferenceFile(), tv::stOpenRead));
}

// The application on a headless screen with a help window on `context`,
// zoomed to the whole screen when asked.
struct HelpOnScreen {
    HelpOnScreen(tv::TPoint size, uint16_t context, bool zoomed) : driver(size), app(driver) {
        window = new help::HelpWindow(OpenReference(), context);
        app.Insert(window);
        if (zoomed) window->Zoom();
        viewer = dynamic_cast<help::HelpViewer*>(window->Current);
        app.RedrawScreen();
    }
    void Press(uint16_t key) {
        tv::TEvent e;
        e.what = tv::evKeyDown;
        e.keyDown.keyCode = key;
        viewer->HandleEvent(e);
    }

    tv::HeadlessDriver driver;
    shell::MarvolinApp app;
    help::HelpWindow* window = nullptr;
    help::HelpViewer* viewer = nullptr;
};

// What F1 costs after the file is found: open it, read the index and the
// topic, lay it out and draw the whole screen with the new window.
void BM_OpenReferenceAndShowTopic(benchmark::State& state) {
    HelpOnScreen screen({80, 25}, 2, false);
    const auto context = uint16_t(state.range(0));
    for (auto _ : state) {
        auto* window = new help::HelpWindow(OpenReference(), context);
        screen.app.Insert(window);
        screen.app.RedrawScreen();
        delete window;
    }
}
BENCHMARK(BM_OpenReferenceAndShowTopic)->ArgName("topic")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A full redraw of the whole screen with the largest topic zoomed to it,
// scrolled to its top, middle or end.
void BM_RedrawLargestTopic(benchmark::State& state) {
    HelpOnScreen screen({int(state.range(0)), int(state.range(1))}, uint16_t(state.range(3)), true);
    const int lines = screen.viewer->Limit.Y;
    screen.viewer->ScrollTo(0, int(state.range(2)) * lines / 2);
    for (auto _ : state) screen.app.RedrawScreen();
    state.counters["lines"] = lines;
}
BENCHMARK(BM_RedrawLargestTopic)
    ->ArgNames({"w", "h", "half", "topic"})
    ->ArgsProduct({{80}, {25}, {0, 1, 2}, {0, 1}})
    ->ArgsProduct({{300}, {100}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// One Tab: the selection moves (scrolling when the next reference is out of
// view) and the screen is drawn again, at the window's initial size.
void BM_TabAndRedraw(benchmark::State& state) {
    HelpOnScreen screen({80, 25}, uint16_t(state.range(0)), false);
    for (auto _ : state) {
        screen.Press(tv::kbTab);
        screen.app.RedrawScreen();
    }
    state.counters["refs"] = screen.viewer->Topic->CountCrossRefs();
}
BENCHMARK(BM_TabAndRedraw)->ArgName("topic")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
