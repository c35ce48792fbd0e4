// Searching the shipped reference: the first search, which reads every
// topic and builds the index, later searches on the built index, and one
// type-ahead letter in the topic with the most cross-references (the
// alphabetical index).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/help_viewer.h"
#include "help/reference_search.h"
#include "text/cp866.h"
#include "tv/streams/stream_file.h"

namespace {

using namespace text::literals;

// As the shell opens it for each help request: unbuffered, read-only.
std::unique_ptr<help::HelpFile> OpenShippedReference() {
    help::RegisterHelpTypes();
    auto file = std::make_unique<help::HelpFile>(
        std::make_unique<tv::TDosStream>(MARVOLIN_SHIPPED_REFERENCE, tv::stOpenRead));
    if (file->FileStream->Status != tv::stOk) throw std::runtime_error("no " MARVOLIN_SHIPPED_REFERENCE);
    return file;
}

void BM_FirstSearch(benchmark::State& state) {
    const std::string query(std::string_view("нодлист"_cp));
    for (auto _ : state) {
        auto file = OpenShippedReference();
        help::ReferenceSearch search(*file);
        benchmark::DoNotOptimize(search.Find(query));
    }
}
BENCHMARK(BM_FirstSearch)->Unit(benchmark::kMillisecond);

void BM_RepeatedSearch(benchmark::State& state, std::string_view utf8) {
    auto file = OpenShippedReference();
    const help::ReferenceSearch search(*file);
    const std::string query = text::Utf8ToCp866(utf8).value();
    std::size_t results = 0;
    for (auto _ : state) {
        auto found = search.Find(query);
        results = found.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["topics"] = double(search.TopicCount());
    state.counters["results"] = double(results);
}
BENCHMARK_CAPTURE(BM_RepeatedSearch, one_word, "нодлист")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RepeatedSearch, two_words, "адрес зона")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RepeatedSearch, one_letter, "а")->Unit(benchmark::kMicrosecond);

// The context of the topic with the most cross-references.
uint16_t MostReferencedTopic(help::HelpFile& file) {
    uint16_t best = 0;
    int most = -1;
    const help::HelpIndex& index = *file.TopicIndex;
    for (std::size_t i = 0; i < index.EntryCount; ++i) {
        const int refs = file.ReadTopic(index.ContextNumbers[i])->CountCrossRefs();
        if (refs > most) {
            most = refs;
            best = index.ContextNumbers[i];
        }
    }
    return best;
}

void BM_TypeAheadLetter(benchmark::State& state) {
    auto file = OpenShippedReference();
    const uint16_t context = MostReferencedTopic(*file);
    help::HelpViewer viewer(tv::TRect(0, 0, 46, 16), nullptr, nullptr, std::move(file), context);
    // The same letter again and again: each one steps to the next entry
    // beginning with it, round the whole index.
    const uint8_t letter = uint8_t("п"_cp[0]);
    for (auto _ : state) {
        tv::TEvent e;
        e.what = tv::evKeyDown;
        e.keyDown.keyCode = letter;
        viewer.HandleEvent(e);
        benchmark::DoNotOptimize(viewer.Selected);
    }
    state.counters["references"] = double(viewer.Topic->CountCrossRefs());
}
BENCHMARK(BM_TypeAheadLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
