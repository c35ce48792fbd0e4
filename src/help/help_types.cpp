/*
 * Ties the topic and index types to their numbers in the stream registry.
 */
#include "help/help_types.h"

#include "help/help_index.h"
#include "help/help_topic.h"

namespace help {

void RegisterHelpTypes() {
    tv::RegisterType(tv::MakeStreamRec<HelpTopic>(HelpTopicType));
    tv::RegisterType(tv::MakeStreamRec<HelpIndex>(HelpIndexType));
}

}  // namespace help
