// The list of help contexts that must have a topic: "3,5-23,0xFF01-0xFF04".
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

namespace hlpc {

std::optional<std::set<uint16_t>> ParseContextList(std::string_view list);

// One context number: decimal or 0x hexadecimal, 0 to 65535.
std::optional<uint16_t> ParseContextNumber(std::string_view s);

}  // namespace hlpc
