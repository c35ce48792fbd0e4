// Any bytes as the desktop file at start: the start-up show restores it on
// the headless screen, then every message box and the FidoNet menu are
// taken down with Esc while the restored windows are drawn.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

#include "shell/marvolin_app.h"
#include "shell/palettes.h"
#include "tv/model/history_store.h"
#include "tv/system/core/headless_driver.h"

namespace {

// A directory of its own, current while the fuzzer runs.
struct Scratch {
    std::string dir;
    Scratch() {
        std::string tmpl = "/tmp/desktop-fuzz.XXXXXX";
        if (mkdtemp(tmpl.data()) == nullptr || chdir(tmpl.c_str()) != 0) std::abort();
        dir = tmpl;
    }
    ~Scratch() {
        unlink((dir + "/MARVOLIN.DSK").c_str());
        rmdir(dir.c_str());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Scratch scratch;
    static const auto palettes = shell::AppPalettes();
    std::ofstream("MARVOLIN.DSK", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    tv::HeadlessDriver driver({80, 25});
    for (int i = 0; i < 8; ++i) driver.key(tv::kbEsc);
    try {
        shell::MarvolinApp app(driver);
        app.Run();
    } catch (const tv::HeadlessScriptEnd&) {
    }
    shell::AppPalettes() = palettes;
    tv::ClearHistory();
    return 0;
}
