// Runs the compiler on one source text in a scratch directory.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "../help/scratch_dir.h"
#include "hlpc/compiler_run.h"

struct CompileResult {
    int Status;
    std::string Out;
    std::string Err;
    bool Written;
};

// The source is written as "<dir>/src.txt", the output as "<dir>/OUT.HLP".
inline CompileResult CompileSource(const ScratchDir& dir, const std::string& source,
                                   std::vector<std::string> options = {}) {
    std::string path = dir.Write("src.txt", source);
    std::ostringstream out, err;
    options.insert(options.end(), {"-o", dir.File("OUT.HLP"), path});
    int status = hlpc::RunCompiler(options, out, err);
    return {status, out.str(), err.str(), std::filesystem::exists(dir.File("OUT.HLP"))};
}

inline bool Has(const std::string& haystack, const std::string& needle) {
    return haystack.find(needle) != std::string::npos;
}
