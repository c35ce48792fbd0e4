// Any bytes as a source of the reference, through the whole help compiler:
// parse, compile, check. A reference that compiles without errors is stored
// and read back as the reader reads it, and every topic must read back with
// the same lines it was compiled to.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "help/help_file.h"
#include "help/help_types.h"
#include "help/reference_writer.h"
#include "hlpc/compiled_reference.h"
#include "hlpc/reference_checks.h"
#include "hlpc/source_parser.h"
#include "tv/streams/stream_memory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    help::RegisterHelpTypes();
    std::ostringstream messages;
    hlpc::Diagnostics diag(messages);
    hlpc::SourceReference sources;
    hlpc::ParseSource("fuzz.txt", std::string(reinterpret_cast<const char*>(data), size), diag, sources);
    std::vector<hlpc::CompiledTopic> topics = hlpc::CompileTopics(sources.Topics, {true}, diag);
    hlpc::CheckReference(topics, {}, true, diag);
    hlpc::CountTotals(topics);
    if (diag.ErrorCount() > 0) return 0;

    tv::TMemoryStream stored;
    std::vector<help::ReferenceEntry> entries;
    for (const hlpc::CompiledTopic& t : topics) entries.push_back({t.Number, t.Topic.get()});
    help::StoreReference(stored, entries);
    if (stored.Status != tv::stOk) __builtin_trap();
    help::HelpFile file(std::make_unique<tv::TMemoryStream>(stored.Bytes()));
    if (file.FileStream->Status != tv::stOk) __builtin_trap();
    for (const hlpc::CompiledTopic& t : topics) {
        std::unique_ptr<help::HelpTopic> back = file.ReadTopic(t.Number);
        for (int16_t width : {int16_t(46), int16_t(78)}) {
            t.Topic->SetWrapWidth(width);
            back->SetWrapWidth(width);
            const int lines = t.Topic->CountLines();
            if (back->CountLines() != lines) __builtin_trap();
            for (int n = 1; n <= lines; ++n)
                if (back->LineText(int16_t(n)) != t.Topic->LineText(int16_t(n))) __builtin_trap();
        }
    }
    return 0;
}
