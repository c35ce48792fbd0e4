// Any bytes as a reference file: open it, walk every topic of its index and
// every cross-reference at the widths a help window meets, then search it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/reference_search.h"
#include "tv/streams/stream_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    help::RegisterHelpTypes();
    help::HelpFile file(
        std::make_unique<tv::TMemoryStream>(std::string(reinterpret_cast<const char*>(data), size)));
    const help::HelpIndex& index = *file.TopicIndex;
    // A file the size of the real reference is walked at the window's two
    // widths only: at the narrow ones every input would take seconds.
    const bool large = size > 65536;
    const std::vector<int16_t> widths = large ? std::vector<int16_t>{46, 78} : std::vector<int16_t>{1, 13, 46, 78, 300};
    for (std::size_t slot = 0; slot <= index.EntryCount; ++slot) {
        // Every stored context, and one above the highest.
        uint16_t context = slot < index.EntryCount ? index.ContextNumbers[slot] : uint16_t(0xFFFF);
        std::unique_ptr<help::HelpTopic> topic = file.ReadTopic(context);
        for (int16_t width : widths) {
            topic->SetWrapWidth(width);
            // int counters: an int16_t one would wrap at a count of 32767.
            const int lines = topic->CountLines();
            for (int n = 1; n <= lines; ++n) {
                if (topic->LineText(int16_t(n)).size() > 255) __builtin_trap();
            }
            const int refs = topic->CountCrossRefs();
            for (int i = 1; i <= refs; ++i) {
                help::CrossRefPlace place = topic->LocateCrossRef(int16_t(i));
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
