#include "shell/pictures.h"

#include <string>

#include "shell/files.h"
#include "tv/app/program.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/temporary_rename.h"
#include "tv/system/os/viewer_marker.h"

namespace shell {
namespace {

constexpr const char* ViewerName = "marvolin.vwr";
constexpr const char* RunName = "bitmap.exe";

}  // namespace

void RunExternal(tv::TProgram& app, std::string_view tail) {
    app.Suspend();
    tv::RunCommandInterpreter(tail);
    app.Resume();
}

namespace {

// The viewer and the picture where the program is installed: run where they
// lie, on the picture's full path, with no renaming (an installed directory
// is not the user's to rename in).
void ShowInstalledPicture(tv::TProgram& app, std::string_view picture) {
    const std::string program = tv::ExecutablePath();
    const std::string viewer = FindInstalledProgram(ViewerName, program), file = FindInstalledFile(picture, program);
    if (viewer.empty() || file.empty()) return;
    app.Suspend();
    tv::RunProgram({viewer, file});
    app.Resume();
}

}  // namespace

void ShowPicture(std::string_view picture) {
    if (tv::TProgram::Application == nullptr) return;
    if (!FileExists(ViewerName) || !FileExists(std::string(picture))) {
        ShowInstalledPicture(*tv::TProgram::Application, picture);
        return;
    }
    // Named back however the program ends meanwhile, short of SIGKILL.
    const tv::TemporaryRename viewer(ViewerName, RunName);
    if (!viewer.Renamed()) return;
    RunExternal(*tv::TProgram::Application, std::string(" /C ") + RunName + " " + std::string(picture));
}

void RecoverViewerName() {
    if (FileExists(ViewerName) || !FileExists(RunName)) return;
    const std::string left = tv::ResolveDosName(RunName);
    if (tv::CarriesViewerMarker(left)) tv::RenameFile(left, ViewerName);
}

}  // namespace shell
