// The editor on a 10 MB file: loading it, going to its end, searching it,
// and one typed key in its middle, each with the screen drawn as the
// program's loop draws it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "text/cp866.h"
#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/system/core/headless_driver.h"

namespace {

namespace fs = std::filesystem;
using namespace text::literals;

constexpr std::size_t FileSize = 10u << 20;
const std::string Needle = "the needle at the end";

// Russian and Latin lines of mixed length, UTF-8, with Needle near the end.
const std::string& BigFile() {
    static const std::string path = [] {
        const std::string p = (fs::temp_directory_path() / "marvolin-editor-bench.txt").string();
        std::string line = "Строка текста для проверки редактора, FidoNet node 2:5020/";
        std::string text;
        text.reserve(FileSize + 100);
        for (int n = 0; text.size() < FileSize; ++n) text += line + std::to_string(n) + (n % 7 ? "\n" : "\t\tконец\n");
        text += Needle + "\n";
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }();
    return path;
}

// An application with one editor window over the whole desktop.
struct EditorScreen {
    tv::HeadlessDriver driver{{80, 25}};
    tv::TApplication app{driver};
    tv::TEditWindow* window = nullptr;

    EditorScreen() {
        app.InitViews();
        window = new tv::TEditWindow(tv::TProgram::DeskTop->GetExtent(), BigFile(), tv::wnNoNumber);
        tv::TProgram::DeskTop->Insert(window);
        app.RedrawScreen();
    }
    void Key(uint16_t code) {
        tv::TEvent e;
        e.what = tv::evKeyDown;
        e.keyDown = {code, 0};
        app.HandleEvent(e);
        app.RedrawScreen();
    }
    tv::TFileEditor& Editor() { return *window->Editor; }
    // A benchmark of keys that do not reach the editor would measure nothing.
    bool Reaches(uint16_t code, benchmark::State& state) {
        const std::size_t length = Editor().Buffer.Length(), cursor = Editor().Buffer.Cursor();
        Key(code);
        if (Editor().Buffer.Length() != length || Editor().Buffer.Cursor() != cursor) return true;
        state.SkipWithError("the key did not reach the editor");
        return false;
    }
};

void BM_LoadTenMegabytes(benchmark::State& state) {
    BigFile();
    for (auto _ : state) {
        tv::TFileEditor editor(tv::TRect(0, 0, 78, 21), nullptr, nullptr, nullptr, BigFile());
        benchmark::DoNotOptimize(editor.Buffer.LineCount());
    }
}
BENCHMARK(BM_LoadTenMegabytes)->Unit(benchmark::kMillisecond);

void BM_ScrollToEndAndBack(benchmark::State& state) {
    EditorScreen s;
    if (!s.Reaches(tv::kbCtrlPgDn, state)) return;
    for (auto _ : state) {
        s.Key(tv::kbCtrlPgDn);
        s.Key(tv::kbCtrlPgUp);
    }
    state.counters["lines"] = double(s.Editor().Buffer.LineCount());
}
BENCHMARK(BM_ScrollToEndAndBack)->Unit(benchmark::kMillisecond);

void BM_PageDownMidFile(benchmark::State& state) {
    EditorScreen s;
    s.Editor().SetSelect(FileSize / 2, FileSize / 2, false);
    for (auto _ : state) {
        s.Key(tv::kbPgDn);
        s.Key(tv::kbPgUp);
    }
}
BENCHMARK(BM_PageDownMidFile)->Unit(benchmark::kMicrosecond);

void BM_SearchToTheEnd(benchmark::State& state) {
    EditorScreen s;
    const uint16_t options = uint16_t(state.range(0));
    for (auto _ : state) {
        s.Editor().SetSelect(0, 0, false);
        benchmark::DoNotOptimize(s.Editor().Search(Needle, options));
        s.app.RedrawScreen();
    }
}
BENCHMARK(BM_SearchToTheEnd)->Arg(0)->Arg(tv::efCaseSensitive)->Arg(tv::efWholeWordsOnly)->Unit(benchmark::kMillisecond);

void BM_TypeKeyMidFile(benchmark::State& state) {
    EditorScreen s;
    s.Editor().SetSelect(FileSize / 2, FileSize / 2, false);
    s.Key(tv::kbEnd);
    if (!s.Reaches(0xA4, state)) return;
    for (auto _ : state) {
        s.Key(0xA4);  // a Cyrillic letter, then Backspace: the file keeps its size
        s.Key(tv::kbBack);
    }
}
BENCHMARK(BM_TypeKeyMidFile)->Unit(benchmark::kMicrosecond);

void BM_TypeEnterMidFile(benchmark::State& state) {
    EditorScreen s;
    s.Editor().SetSelect(FileSize / 2, FileSize / 2, false);
    for (auto _ : state) {
        s.Key(tv::kbEnter);  // adds a line: the line index shifts
        s.Key(tv::kbBack);
    }
}
BENCHMARK(BM_TypeEnterMidFile)->Unit(benchmark::kMicrosecond);

}  // namespace
