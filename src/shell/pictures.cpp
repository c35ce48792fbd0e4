#include "shell/pictures.h"

#include <string>

#include "shell/files.h"
#include "tv/system/dos_files.h"
#include "tv/system/os_process.h"

namespace shell {
namespace {

constexpr const char* ViewerName = "marvolin.vwr";
constexpr const char* RunName = "bitmap.exe";

// The viewer under the name it is run by, for as long as this lives; then
// back under the spelling it had on disk.
class ViewerRenamed {
public:
    ViewerRenamed() : onDisk_(tv::ResolveDosName(ViewerName)) { renamed_ = tv::RenameFile(onDisk_, RunName) == 0; }
    ~ViewerRenamed() {
        // Refused when a file of the viewer's name has turned up meanwhile:
        // then both stay, and neither is overwritten.
        if (renamed_) tv::RenameFile(RunName, onDisk_);
    }
    ViewerRenamed(const ViewerRenamed&) = delete;
    ViewerRenamed& operator=(const ViewerRenamed&) = delete;

    bool Renamed() const { return renamed_; }

private:
    std::string onDisk_;
    bool renamed_ = false;
};

}  // namespace

void RunExternal(tv::TProgram& app, std::string_view tail) {
    app.Suspend();
    tv::RunCommandInterpreter(tail);
    app.Resume();
}

void ShowPicture(std::string_view picture) {
    if (tv::TProgram::Application == nullptr) return;
    if (!FileExists(ViewerName) || !FileExists(std::string(picture))) return;
    ViewerRenamed viewer;
    if (!viewer.Renamed()) return;
    RunExternal(*tv::TProgram::Application, std::string(" /C ") + RunName + " " + std::string(picture));
}

}  // namespace shell
