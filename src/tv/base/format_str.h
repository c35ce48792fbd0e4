// Filling a message text: "%s" takes the next argument as text, "%d" as a
// decimal number, "%%" is a percent sign. A directive without an argument
// left, or one it does not know, is copied as it stands.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace tv {

using FormatArg = std::variant<std::string_view, long>;

std::string FormatStr(std::string_view format, std::span<const FormatArg> args);
inline std::string FormatStr(std::string_view format, std::initializer_list<FormatArg> args) {
    return FormatStr(format, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace tv
