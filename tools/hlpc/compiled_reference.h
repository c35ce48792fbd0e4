// The reference after compiling: numbered topics built as the reader will
// load them, with what the checks and totals need to know about each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "help/help_topic.h"
#include "hlpc/source_model.h"

namespace hlpc {

struct CompiledTopic {
    std::string Name;
    uint16_t Number = 0;
    SourcePlace Place;
    std::unique_ptr<help::HelpTopic> Topic;
    std::vector<uint16_t> Links;       // targets of the written cross-references
    std::vector<uint16_t> IndexLinks;  // targets of the lines of an @index
};

struct CompileOptions {
    // Unknown cross-reference targets are warnings and the references are left
    // out, so that an unfinished reference still compiles.
    bool AllowIncomplete = false;
};

// Numbers the topics, resolves cross-references, lays the topics out and
// checks the format's limits. Errors go to diag.
std::vector<CompiledTopic> CompileTopics(const std::vector<SourceTopic>& sources, const CompileOptions& options,
                                         Diagnostics& diag);

}  // namespace hlpc
