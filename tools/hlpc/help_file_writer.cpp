#include "hlpc/help_file_writer.h"

#include <cstring>

#include "help/help_file.h"
#include "help/help_index.h"
#include "help/help_types.h"
#include "tv/stream_file.h"

namespace hlpc {

bool WriteHelpFile(const std::string& path, const std::vector<CompiledTopic>& topics, std::string& error) {
    help::RegisterHelpTypes();
    tv::TBufStream out(path, tv::stCreate);
    if (out.Status != tv::stOk) {
        error = "can't create " + path + ": " + std::strerror(out.ErrorInfo);
        return false;
    }
    // The header is written once everything behind it is in place.
    out.WriteU32(0);
    out.WriteI32(0);
    out.WriteI32(0);
    help::HelpIndex index;
    for (const CompiledTopic& t : topics) {
        index.Add(t.Number, out.GetPos());
        out.Put(t.Topic.get());
    }
    // One spare slot answers "no topic" for a context above the highest.
    index.ContextNumbers.push_back(0);
    index.TopicPositions.push_back(0);
    int32_t indexPosition = out.GetPos();
    out.Put(&index);
    int32_t size = out.GetSize();
    out.Seek(0);
    out.WriteU32(help::HelpMagic);
    out.WriteI32(size - 8);
    out.WriteI32(indexPosition);
    out.Flush();
    if (out.Status != tv::stOk) {
        error = "error writing " + path;
        return false;
    }
    return true;
}

}  // namespace hlpc
