#include "hlpc/title_order.h"

#include <utility>

namespace hlpc {
namespace {

// (class, rank): other characters first, then Cyrillic, then Latin.
std::pair<int, int> Key(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) return {1, (c - 0x80) * 2};       // А-Я
    if (c >= 0xA0 && c <= 0xAF) return {1, (c - 0xA0) * 2};       // а-п
    if (c >= 0xE0 && c <= 0xEF) return {1, (c - 0xE0 + 16) * 2};  // р-я
    if (c == 0xF0 || c == 0xF1) return {1, 5 * 2};                // Ё ё with Е
    if (c >= 0xF2 && c <= 0xF7) return {1, 64 + c};               // Є є Ї ї Ў ў after Я
    if (c >= 'a' && c <= 'z') return {2, c - 'a'};
    if (c >= 'A' && c <= 'Z') return {2, c - 'A'};
    if (c == 0xFF) return {0, ' '};  // no-break space sorts as a space
    return {0, c};
}

int CompareBy(std::string_view a, std::string_view b, bool exact) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        auto kx = Key(x), ky = Key(y);
        if (kx != ky) return kx < ky ? -1 : 1;
        if (exact && x != y) return x < y ? -1 : 1;
    }
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return 0;
}

}  // namespace

bool TitleLess(std::string_view a, std::string_view b) {
    int primary = CompareBy(a, b, false);
    return primary != 0 ? primary < 0 : CompareBy(a, b, true) < 0;
}

}  // namespace hlpc
