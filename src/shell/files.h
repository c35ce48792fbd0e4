// Where the program's files are (the reference, the picture viewer and its
// pictures), and whether a file can be read.
#pragma once

#include <string>
#include <string_view>

namespace shell {

// A file that ships with the program: the current directory's copy first,
// then the one in the program's own directory, then the installed one in
// "../share/marvolin/" beside that directory; names match regardless of
// case. Empty when none exists. Looked up anew at every call. The path is
// spelt as on disk, ready for a file stream; it is never cut.
std::string FindProgramFile(std::string_view name, const std::string& programPath);
// The same for the running program.
std::string FindProgramFile(std::string_view name);
// Only the program's own directory and the installed share directory.
std::string FindInstalledFile(std::string_view name, const std::string& programPath);
// A helper program (the picture viewer): the program's own directory, then
// the installed "../lib/marvolin/" beside it.
std::string FindInstalledProgram(std::string_view name, const std::string& programPath);

// The reference file "MARVOLIN.HLP", found as above.
std::string FindHelpFile();

// True when the file (a CP866 name, matched regardless of case) can be
// opened for reading.
bool FileExists(const std::string& name);

}  // namespace shell
