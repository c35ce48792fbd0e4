// A 1 MB paste, from the terminal's bytes (read in pieces as a pseudo-
// terminal delivers them) to the screen drawn afterwards: into an empty
// editor, and into an input line of a dialog.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/input_line.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/system/core/headless_driver.h"
#include "tv/system/core/input_decoder.h"

namespace {

// The static is filled on the first call and kept for the whole run, so both benchmarks paste
// identical bytes.
const std::string& PastedBytes() {
    static const std::string bytes = [] {
        // ESC[200~ and ESC[201~ are the bracketed-paste markers a terminal puts around pasted
        // text. Whole lines are added until the size, opening marker included, reaches 1 MiB, so
        // no line is cut.
        std::string text = "\x1b[200~";
        while (text.size() < (1u << 20)) text += "Съешь же ещё этих мягких французских булок, да выпей чаю. 2:5020/1\r\n";
        return text + "\x1b[201~";
    }();
    return bytes;
}

// Decodes the paste as the terminal driver does and hands the event to the
// application.
void Paste(tv::TApplication& app) {
    // One decoder serves all pieces, because a 4095-byte cut can fall inside a two-byte Cyrillic
    // letter or a marker.
    tv::InputDecoder decoder;
    std::vector<tv::TEvent> events;
    const std::string& bytes = PastedBytes();
    // Just over 1 MiB makes 256 full pieces and a short 257th, which substr clamps to what is
    // left.
    for (std::size_t at = 0; at < bytes.size(); at += 4095) decoder.feed(std::string_view(bytes).substr(at, 4095), events);
    for (tv::TEvent& e : events) app.HandleEvent(e);
    app.RedrawScreen();
}

void BM_PasteMegabyteIntoEditor(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tv::HeadlessDriver driver({80, 25});
        // Held by pointer so that reset() can destroy it while the clock is stopped, and before
        // the driver it refers to.
        auto app = std::make_unique<tv::TApplication>(driver);
        app->InitViews();
        auto* window = new tv::TEditWindow(tv::TProgram::DeskTop->GetExtent(), "", tv::wnNoNumber);
        tv::TProgram::DeskTop->Insert(window);
        // Draws the initial screen untimed, leaving only the redraw after the paste in the
        // measurement.
        app->RedrawScreen();
        state.ResumeTiming();
        Paste(*app);
        // Half a MiB is a floor, not the expected length: a 114-byte UTF-8 line holds only 68
        // characters.
        if (window->Editor->Buffer.Length() < (1u << 19)) state.SkipWithError("the paste did not reach the editor");
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteMegabyteIntoEditor)->Unit(benchmark::kMillisecond);

void BM_PasteMegabyteIntoInputLine(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        tv::HeadlessDriver driver({80, 25});
        auto app = std::make_unique<tv::TApplication>(driver);
        app->InitViews();
        auto* dialog = new tv::TDialog(tv::TRect(10, 5, 70, 12), "Paste");
        auto* line = new tv::TInputLine(tv::TRect(2, 2, 58, 3), 255);
        dialog->Insert(line);
        tv::TProgram::DeskTop->Insert(dialog);
        app->RedrawScreen();
        state.ResumeTiming();
        Paste(*app);
        // Asks only for some text, since the line is created with a limit of 255 and can't hold
        // the whole paste.
        if (line->Data.empty()) state.SkipWithError("the paste did not reach the input line");
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteMegabyteIntoInputLine)->Unit(benchmark::kMillisecond);

}  // namespace
