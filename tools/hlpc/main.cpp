// hlpc: compiles the reference sources into the reader's reference file.
#include <iostream>

#include "hlpc/compiler_run.h"

int main(int argc, char** argv) {
    return hlpc::RunCompiler(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
