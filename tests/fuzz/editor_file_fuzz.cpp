// Any bytes as a file opened in an editor window: loaded, drawn, scrolled to
// its end and back, and, saved unchanged, exactly the same bytes again.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_directory.h"
#include "tv/app/application.h"
#include "tv/editor/edit_window.h"
#include "tv/editor/file_editor.h"
#include "tv/model/text_file_format.h"
#include "tv/system/core/headless_driver.h"

namespace {

std::string filePath;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    filePath = (fuzz::RunDirectory("editor_file_fuzz") / "file.txt").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(filePath, std::ios::binary | std::ios::trunc) << bytes;

    tv::HeadlessDriver driver({80, 25});
    driver.key(tv::kbCtrlPgDn).key(tv::kbEnd).key(tv::kbPgUp).key(tv::kbCtrlPgUp).key(tv::kbDown);
    tv::TApplication app(driver);
    app.InitViews();
    auto* window = new tv::TEditWindow(tv::TRect(0, 0, 80, 23), filePath, 1);
    if (!window->Editor->IsValid) __builtin_trap();
    app.InsertWindow(window);
    try {
        app.Run();
    } catch (const tv::HeadlessScriptEnd&) {
    }
    const tv::TFileEditor& editor = *window->Editor;
    if (editor.Modified || tv::EncodeTextFile(editor.Buffer.Text(), editor.Format) != bytes) __builtin_trap();
    return 0;
}
