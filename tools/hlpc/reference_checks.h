// Checks over the whole compiled reference: every topic reachable from topic
// 0, no topic without a way on, a topic for every help context the program
// opens; and the totals.
#pragma once

#include <cstdint>
#include <set>
#include <string>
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

// A topic longer than this many lines of the normal window (eight screens of
// it) is warned about.
constexpr int MaxTopicLines = 128;

struct TopicLength {
    std::string Name;
    int Lines = 0;
};

// The topics laid out in the normal window, longest first (the first count
// of them), with a warning for each one over MaxTopicLines. A topic holding
// the alphabetical index is left out: it takes a line per topic.
std::vector<TopicLength> LongestTopics(const std::vector<CompiledTopic>& topics, std::size_t count,
                                       Diagnostics& diag);

}  // namespace hlpc
