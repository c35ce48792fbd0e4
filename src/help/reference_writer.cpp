/*
 * Writes topics and index behind a blank twelve-byte header, then returns to fill it in, as the
 * index position and size are known only then.
 */
#include "help/reference_writer.h"

#include "help/help_file.h"
#include "help/help_index.h"
#include "help/help_types.h"

namespace help {

void StoreReference(tv::TStream& s, const std::vector<ReferenceEntry>& topics) {
    RegisterHelpTypes();
    // The header's place, filled in once everything behind it is written.
    s.Seek(0);
    s.WriteU32(0);
    s.WriteI32(0);
    s.WriteI32(0);
    HelpIndex index;
    for (const ReferenceEntry& entry : topics) {
        // The position must be taken before Put moves it.
        index.Add(entry.Context, s.GetPos());
        s.Put(entry.Topic);
    }
    index.ContextNumbers.push_back(0);
    index.TopicPositions.push_back(0);
    const int32_t indexPosition = s.GetPos();
    s.Put(&index);
    const int32_t size = s.GetSize();
    s.Seek(0);
    s.WriteU32(HelpMagic);
    // The size leaves out the magic and itself.
    s.WriteI32(size - 8);
    s.WriteI32(indexPosition);
}

}  // namespace help
