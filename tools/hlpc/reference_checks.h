// Checks over the whole compiled reference: every topic reachable from topic
// 0, no topic without a way on, a topic for every help context the program
// opens; and the totals.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "hlpc/compiled_reference.h"

namespace hlpc {

// Reports every problem found (errors, or warnings when lenient).
void CheckReference(const std::vector<CompiledTopic>& topics, const std::set<uint16_t>& required, bool lenient,
                    Diagnostics& diag);

struct ReferenceTotals {
    int Topics = 0;
    int CrossRefs = 0;
    int Words = 0;
};

ReferenceTotals CountTotals(const std::vector<CompiledTopic>& topics);

}  // namespace hlpc
