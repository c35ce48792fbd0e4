// Writes the compiled topics and their index as a reference file, with the
// same Store code the reader loads with.
#pragma once

#include <string>
#include <vector>

#include "hlpc/compiled_reference.h"

namespace hlpc {

// Returns false, with a message in error, when the file can't be written.
bool WriteHelpFile(const std::string& path, const std::vector<CompiledTopic>& topics, std::string& error);

}  // namespace hlpc
