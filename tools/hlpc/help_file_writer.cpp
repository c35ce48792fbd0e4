/*
 * Stores compiled topics in a file through a buffered stream, reporting a failed creation apart
 * from a failed write.
 */
#include "hlpc/help_file_writer.h"

#include <cstring>

#include "help/reference_writer.h"
#include "tv/streams/stream_file.h"

namespace hlpc {

bool WriteHelpFile(const std::string& path, const std::vector<CompiledTopic>& topics, std::string& error) {
    tv::TBufStream out(path, tv::stCreate);
    if (out.Status != tv::stOk) {
        error = "can't create " + path + ": " + std::strerror(out.ErrorInfo);
        return false;
    }
    // The entries only borrow the topics, which must outlive the StoreReference call.
    std::vector<help::ReferenceEntry> entries;
    entries.reserve(topics.size());
    for (const CompiledTopic& t : topics) entries.push_back({t.Number, t.Topic.get()});
    help::StoreReference(out, entries);
    // Buffered bytes may reach the file only here, so the status is tested afterwards.
    out.Flush();
    if (out.Status != tv::stOk) {
        error = "error writing " + path;
        return false;
    }
    return true;
}

}  // namespace hlpc
