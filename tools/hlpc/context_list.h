// The list of help contexts that must have a topic: "3,5-23,0xFF01-0xFF04".
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>

namespace hlpc {

std::optional<std::set<uint16_t>> ParseContextList(std::string_view list);

}  // namespace hlpc
