#include "shell/files.h"

#include "tv/system/core/file_names.h"
#include "tv/system/os/dos_files.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/paths.h"

namespace shell {

namespace {

// The program's own directory, then installedDir relative to it. The
// directory keeps its separator ("/" for the root); a program path without
// one has no directory to look in.
std::string FindBesideProgram(std::string_view name, const std::string& programPath, std::string_view installedDir) {
    const std::string dir = tv::SplitPath(programPath).dir;
    if (dir.empty()) return {};
    for (const std::string& place : {dir, tv::ExpandPath(installedDir, dir)}) {
        std::string beside = tv::ResolveDosName(tv::JoinPath(place, name));
        if (tv::IsRegularFile(beside)) return beside;
    }
    return {};
}

}  // namespace

// A candidate counts only when it is a file, not a directory.
std::string FindProgramFile(std::string_view name, const std::string& programPath) {
    std::string here = tv::ResolveDosName(std::string(name));
    if (tv::IsRegularFile(here)) return here;
    return FindInstalledFile(name, programPath);
}

std::string FindInstalledFile(std::string_view name, const std::string& programPath) {
    return FindBesideProgram(name, programPath, "../share/marvolin/");
}

std::string FindInstalledProgram(std::string_view name, const std::string& programPath) {
    return FindBesideProgram(name, programPath, "../lib/marvolin/");
}

std::string FindProgramFile(std::string_view name) { return FindProgramFile(name, tv::ExecutablePath()); }

std::string FindHelpFile() { return FindProgramFile("MARVOLIN.HLP"); }

bool FileExists(const std::string& name) { return tv::FileReadable(tv::Cp866ToFileName(name)); }

}  // namespace shell
