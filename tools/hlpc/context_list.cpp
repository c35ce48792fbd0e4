/*
 * Parses lists of context numbers and ranges: the list is cut at commas, each item at its first
 * dash, and both ends go through the same number parser.
 */
#include "hlpc/context_list.h"

#include <charconv>

namespace hlpc {

std::optional<uint16_t> ParseContextNumber(std::string_view s) {
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    unsigned v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    // The end test refuses trailing characters, so "12a" fails, and so does a bare "0x", which
    // stays decimal.
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v > 0xFFFF) return std::nullopt;
    return uint16_t(v);
}

std::optional<std::set<uint16_t>> ParseContextList(std::string_view list) {
    std::set<uint16_t> out;
    while (!list.empty()) {
        std::size_t comma = list.find(',');
        std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        std::size_t dash = item.find('-');
        auto first = ParseContextNumber(item.substr(0, dash));
        auto last = dash == std::string_view::npos ? first : ParseContextNumber(item.substr(dash + 1));
        if (!first || !last || *last < *first) return std::nullopt;
        // The counter is wider than 16 bits because a range ending at 65535 would otherwise wrap
        // to 0 and loop forever.
        for (unsigned c = *first; c <= *last; ++c) out.insert(uint16_t(c));
    }
    return out;
}

}  // namespace hlpc
