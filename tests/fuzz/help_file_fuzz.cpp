// Any bytes as a reference file: open it, walk every topic of its index and
// every cross-reference at the widths a help window meets, then search it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/reference_search.h"
#include "tv/stream_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    help::RegisterHelpTypes();
    help::HelpFile file(
        std::make_unique<tv::TMemoryStream>(std::string(reinterpret_cast<const char*>(data), size)));
    const help::HelpIndex& index = *file.TopicIndex;
    for (std::size_t slot = 0; slot <= index.EntryCount; ++slot) {
        // Every stored context, and one above the highest.
        uint16_t context = slot < index.EntryCount ? index.ContextNumbers[slot] : uint16_t(0xFFFF);
        std::unique_ptr<help::HelpTopic> topic = file.ReadTopic(context);
        for (int16_t width : {1, 13, 46, 78, 300}) {
            topic->SetWrapWidth(width);
            int16_t lines = topic->CountLines();
            for (int16_t n = 1; n <= lines; ++n) {
                if (topic->LineText(n).size() > 255) __builtin_trap();
            }
            for (int16_t i = 1; i <= topic->CountCrossRefs(); ++i) {
                help::CrossRefPlace place = topic->LocateCrossRef(i);
                if (place.Line < 0 || place.Line > lines) __builtin_trap();
            }
        }
    }
    // Every match lies inside its topic's text.
    const help::ReferenceSearch search(file);
    for (const char* query : {"a", "e t", "\xA0"}) {
        for (const help::SearchResult& r : search.Find(query)) {
            const int length = int(file.ReadTopic(r.Context)->WholeText().size());
            for (const help::SearchMatch& m : r.Matches)
                if (m.Position < 0 || m.Position + m.Length > length) __builtin_trap();
        }
    }
    return 0;
}
