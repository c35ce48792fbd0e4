// One run of marked-up source text (a joined paragraph or one @pre line) to
// CP866: escapes, cross-references {shown text|topic-name}, and the check
// that every character exists in code page 866.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hlpc/source_model.h"

namespace hlpc {

// Longest shown text of a cross-reference, in characters.
constexpr int MaxShownText = 255;

struct InlineText {
    std::string Text;  // CP866
    std::vector<SourceRef> Refs;
};

// placeOf gives the source place of a byte offset of utf8. Returns false
// (with the errors reported) when the text can't be converted.
bool ConvertInline(std::string_view utf8, const std::function<SourcePlace(std::size_t)>& placeOf,
                   Diagnostics& diag, InlineText& out);

// Plain text (titles): only the character check.
bool ConvertPlain(std::string_view utf8, const SourcePlace& place, Diagnostics& diag, std::string& out);

bool IsTopicName(std::string_view name);

}  // namespace hlpc
