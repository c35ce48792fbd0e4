// The markup of the reference sources: @topic/@title/@pre/@end/@index lines,
// comments, prose paragraphs and bullets, and @same lines of equal spellings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hlpc/source_model.h"

namespace hlpc {

// The text columns of the normal help window and of the zoomed one (F5): a
// non-wrapping block must fit the first, one marked "@pre wide" the second.
constexpr int NormalWindowColumns = 46;
constexpr int ZoomedWindowColumns = 78;

struct SourceReference {
    std::vector<SourceTopic> Topics;
    std::vector<SpellingGroup> Spellings;
};

// Parses one source file (UTF-8) and appends its topics and spellings.
// Errors and warnings go to diag with the file's name and line.
void ParseSource(const std::string& fileName, std::string_view contents, Diagnostics& diag,
                 SourceReference& reference);

}  // namespace hlpc
