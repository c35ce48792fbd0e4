// The equal spellings of @same lines, checked and written as the topic the
// reader's search learns them from (help::hcSpellings), one group a line.
#pragma once

#include <vector>

#include "hlpc/compiled_reference.h"
#include "hlpc/source_model.h"

namespace hlpc {

// A word whose forms already belong to another group is an error: the
// search could take it as only one of them.
void CheckSpellings(const std::vector<SpellingGroup>& groups, Diagnostics& diag);

CompiledTopic SpellingsTopic(const std::vector<SpellingGroup>& groups);

}  // namespace hlpc
