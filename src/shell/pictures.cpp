#include "shell/pictures.h"

#include <string>

#include "shell/files.h"
#include "tv/system/os_process.h"
#include "tv/system/temporary_rename.h"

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

void ShowPicture(std::string_view picture) {
    if (tv::TProgram::Application == nullptr) return;
    if (!FileExists(ViewerName) || !FileExists(std::string(picture))) return;
    // Named back however the program ends meanwhile, short of SIGKILL.
    const tv::TemporaryRename viewer(ViewerName, RunName);
    if (!viewer.Renamed()) return;
    RunExternal(*tv::TProgram::Application, std::string(" /C ") + RunName + " " + std::string(picture));
}

}  // namespace shell
