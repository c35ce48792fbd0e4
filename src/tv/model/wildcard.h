// File name patterns with '*' and '?', matched the DOS way: ASCII letters
// match regardless of case, and a pattern ending in ".*" also matches names
// without an extension ("*.*" matches every name).
#pragma once

#include <string>
#include <string_view>

namespace tv {

bool IsWild(std::string_view s);
bool WildcardMatch(std::string_view pattern, std::string_view name);
std::string NoWildChars(std::string_view s);  // s without '*' and '?'

}  // namespace tv
