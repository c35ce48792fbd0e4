// One run of the help compiler, as the command line asks for it:
//   hlpc [--require LIST] [--allow-incomplete] -o OUT.HLP SRC...
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace hlpc {

// Exit status: 0 written, 1 errors in the sources (nothing written),
// 2 a wrong command line or a file that can't be read or written.
int RunCompiler(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace hlpc
