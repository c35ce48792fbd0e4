#include "shell/files.h"

#include "tv/system/dos_files.h"
#include "tv/system/file_names.h"
#include "tv/system/os_process.h"
#include "tv/system/paths.h"

namespace shell {
namespace {

constexpr const char* HelpFileName = "MARVOLIN.HLP";

// A candidate counts when it is a file, not a directory.
bool Found(const std::string& path) { return tv::IsRegularFile(path); }

}  // namespace

std::string FindHelpFileBeside(const std::string& programPath) {
    std::string here = tv::ResolveDosName(HelpFileName);
    if (Found(here)) return here;
    if (programPath.empty()) return {};
    std::string dir = tv::SplitPath(programPath).dir;
    // The root keeps its one separator: "/" is a directory, "" is not.
    if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir.empty()) return {};
    std::string beside = tv::ResolveDosName(tv::JoinPath(dir, HelpFileName));
    return Found(beside) ? beside : std::string();
}

std::string FindHelpFile() { return FindHelpFileBeside(tv::ExecutablePath()); }

bool FileExists(const std::string& name) { return tv::FileReadable(tv::Cp866ToFileName(name)); }

}  // namespace shell
