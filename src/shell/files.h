// Where the program's files are: the reference file beside the program or
// in the current directory, and whether a file can be read.
#pragma once

#include <string>

namespace shell {

// The reference file "MARVOLIN.HLP": the current directory's copy first,
// then the one in the program's own directory; names match regardless of
// case. Empty when neither exists. Looked up anew at every call.
std::string FindHelpFile();
// The same search with the program's path given (for tests).
std::string FindHelpFileBeside(const std::string& programPath);

// True when the file can be opened for reading.
bool FileExists(const std::string& name);

}  // namespace shell
