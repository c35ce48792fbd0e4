#include "shell/files.h"

#include "tv/system/dos_files.h"
#include "tv/system/file_names.h"
#include "tv/system/os_process.h"
#include "tv/system/paths.h"

namespace shell {
namespace {

constexpr const char* HelpFileName = "MARVOLIN.HLP";

}  // namespace

// A candidate counts only when it is a file, not a directory.
std::string FindHelpFileBeside(const std::string& programPath) {
    std::string here = tv::ResolveDosName(HelpFileName);
    if (tv::IsRegularFile(here)) return here;
    // The directory keeps its separator ("/" for the root); a program path
    // without one has no directory to look in.
    const std::string dir = tv::SplitPath(programPath).dir;
    if (dir.empty()) return {};
    std::string beside = tv::ResolveDosName(tv::JoinPath(dir, HelpFileName));
    return tv::IsRegularFile(beside) ? beside : std::string();
}

std::string FindHelpFile() { return FindHelpFileBeside(tv::ExecutablePath()); }

bool FileExists(const std::string& name) { return tv::FileReadable(tv::Cp866ToFileName(name)); }

}  // namespace shell
