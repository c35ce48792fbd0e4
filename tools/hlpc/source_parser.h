// The markup of the reference sources: @topic/@title/@pre/@end/@index lines,
// comments, prose paragraphs and bullets.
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

// Parses one source file (UTF-8) and appends its topics. Errors and warnings
// go to diag with the file's name and line.
void ParseSource(const std::string& fileName, std::string_view contents, Diagnostics& diag,
                 std::vector<SourceTopic>& topics);

}  // namespace hlpc
