// Restoring a desktop file with many editor windows on the whole application
// (headless screen): the open windows close, the stored ones are read, their
// files loaded again, and the desktop drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "shell/desktop_file.h"
#include "shell/editor_windows.h"
#include "shell/marvolin_app.h"
#include "tv/editor/edit_window.h"
#include "tv/system/core/headless_driver.h"
#include "tv/views/deferred_delete.h"

namespace {

namespace fs = std::filesystem;

// A directory of its own, current while it lives.
struct Scratch {
    fs::path previous = fs::current_path();
    fs::path dir = fs::temp_directory_path() / "marvolin-desktop-bench";
    Scratch() {
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::current_path(dir);
    }
    ~Scratch() {
        fs::current_path(previous);
        fs::remove_all(dir);
    }
};

void BM_RestoreDesktop(benchmark::State& state) {
    Scratch scratch;
    tv::HeadlessDriver driver({132, 43});
    shell::MarvolinApp app(driver);
    const int windows = int(state.range(0));
    for (int i = 0; i < windows; ++i) {
        const std::string name = (scratch.dir / ("file" + std::to_string(i) + ".txt")).string();
        std::ofstream out(name, std::ios::binary);
        for (int line = 0; line < 100; ++line) out << "line " << line << " of file " << i << "\n";
        out.close();
        tv::TEditWindow* w = shell::OpenEditorWindow(name, true);
        w->Locate(tv::TRect(i % 40, i % 20, i % 40 + 60, i % 20 + 20));
    }
    shell::SaveDesktop();
    state.counters["bytes"] = double(fs::file_size("MARVOLIN.DSK"));
    for (auto _ : state) {
        shell::RestoreDesktop();
        app.RedrawScreen();
        tv::TDeferredDeletion::FreePending();
    }
}
BENCHMARK(BM_RestoreDesktop)->ArgName("windows")->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
