// marvolin.vwr: shows one picture in the terminal until a key or a click.
//   marvolin.vwr NAME    (the reader runs it as bitmap.exe)
#include "codeset_output.h"
#include "system_terminal.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/viewer_marker.h"
#include "viewer.h"

int main(int argc, char** argv) {
    // The reader knows this program by it under any name.
    [[gnu::used]] static constexpr const char* marker = tv::ViewerMarker;
    (void)marker;
    const vwr::TerminalFacts facts = vwr::GatherTerminalFacts();
    std::string error;
    std::unique_ptr<vwr::SystemTerminal> terminal = vwr::SystemTerminal::Open(error);
    if (!terminal) {
        const std::string line = std::string(argc > 0 ? argv[0] : "marvolin.vwr") + ": " + error;
        tv::PrintErrorLine(vwr::InCodeset(line, tv::CharsetForCodeset(facts.codeset)));
        return 1;
    }
    const vwr::PictureFile file = vwr::ReadPictureFile(argc > 1 ? argv[1] : nullptr);
    return vwr::RunViewer(*terminal, facts, file);
}
