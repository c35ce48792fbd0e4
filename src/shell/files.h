// Where the program's files are: the reference file beside the program or
// in the current directory, and whether a file can be read.
#pragma once

#include <string>

namespace shell {

// The reference file "MARVOLIN.HLP": the current directory's copy first,
// then the one in the program's own directory; names match regardless of
// case. Empty when neither exists. Looked up anew at every call. The path is
// spelt as on disk, ready for a file stream; it is never cut.
std::string FindHelpFile();
// The same search with the program's path given (for tests).
std::string FindHelpFileBeside(const std::string& programPath);

// True when the file (a CP866 name, matched regardless of case) can be
// opened for reading.
bool FileExists(const std::string& name);

}  // namespace shell
