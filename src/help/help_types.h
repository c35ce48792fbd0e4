// Stream type numbers of the help system's stored objects.
#pragma once

#include <cstdint>

namespace help {

constexpr uint16_t HelpTopicType = 10000;
constexpr uint16_t HelpIndexType = 10001;

// Registers HelpTopic and HelpIndex with the stream registry; harmless to
// call more than once.
void RegisterHelpTypes();

}  // namespace help
