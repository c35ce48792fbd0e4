/*
 * Expands a message text in one pass, copying plain characters and taking arguments in order as
 * directives use them up.
 */
#include "tv/base/format_str.h"

namespace tv {

std::string FormatStr(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        const char d = format[i + 1];
        if (d == '%') {
            out += '%';
            ++i;
        } else if ((d == 's' || d == 'd') && next != args.end()) {
            // The argument's own type decides the output, not the letter, so a number given to
            // "%s" still prints as a number.
            if (const auto* s = std::get_if<std::string_view>(&*next))
                out += *s;
            else
                out += std::to_string(std::get<long>(*next));
            ++next;
            ++i;
        } else {
            // Only the percent sign is copied here; the next pass copies the letter after it.
            out += c;
        }
    }
    return out;
}

}  // namespace tv
