// The reference in a running application on the headless screen: any bytes
// are a script of the keys and clicks a reader uses in help (F1, Tab, Enter,
// Alt-F1, zoom, scrolling, closing), resizes to any size from 1 x 1 up, and
// time passing. The first two bytes give the starting size.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "fuzz_directory.h"
#include "help/help_viewer.h"
#include "shell/marvolin_app.h"
#include "tv/system/core/headless_driver.h"
#include "tv/views/view.h"

namespace {

namespace fs = std::filesystem;

constexpr uint16_t Keys[] = {tv::kbF1,    tv::kbTab,   tv::kbShiftTab, tv::kbEnter, tv::kbAltF1,  tv::kbF5,
                             tv::kbUp,    tv::kbDown,  tv::kbLeft,     tv::kbRight, tv::kbPgUp,   tv::kbPgDn,
                             tv::kbHome,  tv::kbEnd,   tv::kbCtrlPgUp, tv::kbCtrlPgDn, tv::kbEsc, tv::kbAltF3,
                             tv::kbCtrlF5, tv::kbF6};
constexpr int KeyCount = int(sizeof Keys / sizeof Keys[0]);

class Script {
public:
    Script(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
    // Mostly ordinary sizes, now and then a very wide or very tall one.
    tv::TPoint Size() {
        const uint8_t w = Next(), h = Next();
        if (w == 0xFF) return {int16_t(1000 + h * 8), 30};
        if (h == 0xFF) return {80, int16_t(1000 + w * 8)};
        return {int16_t(1 + w % 160), int16_t(1 + h % 60)};
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

// The program finds its reference in the current directory: a directory of
// its own with a copy of the built one, removed at the end.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const fs::path& directory = fuzz::RunDirectory("help_viewer_fuzz");
    fs::copy_file(MARVOLIN_HELP_FILE, directory / "MARVOLIN.HLP");
    fs::current_path(directory);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Script script(data, size);
    tv::TView::CurCommandSet = tv::TCommandSet::All();
    tv::TPoint screen = script.Size();  // as the script has it at each step
    tv::HeadlessDriver driver(screen);
    driver.key(tv::kbF1);
    while (script.More()) {
        const int op = script.Next();
        if (op < 2 * KeyCount) {
            driver.key(Keys[op % KeyCount]);
        } else if (op < 220) {
            const tv::TPoint at{int16_t(script.Next() % screen.X), int16_t(script.Next() % screen.Y)};
            driver.mouseDown(at).mouseUp(at);
        } else if (op < 240) {
            screen = script.Size();
            driver.resize(screen);
        } else {
            driver.advance(uint64_t(op - 239) * 100);
        }
    }
    shell::MarvolinApp app(driver);
    help::SetPictureShower([](std::string_view) {});  // no outside program
    try {
        app.Run();
    } catch (const tv::HeadlessScriptEnd&) {
    }
    return 0;
}
