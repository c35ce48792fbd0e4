#include "tv/model/codeset_guess.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "tv/model/codeset_table.h"

namespace tv {

namespace {

constexpr TextEncoding Candidates[] = {TextEncoding::Cp866, TextEncoding::Koi8r, TextEncoding::Cp1251,
                                       TextEncoding::Iso88595};
constexpr std::size_t Evidence = 1 << 16;  // upper-half bytes enough to decide any text
constexpr int Margin = 30;                 // three common letters

enum class Kind : uint8_t { Other, Lower, Upper, Box, Control };

// What one byte is in one page, and the worth of its letter (tenths of
// the logarithm of its share in Russian text, against a rare letter's).
struct ByteClass {
    Kind kind = Kind::Other;
    int16_t worth = 0;
};

// Letter shares in Russian text, in hundredths of a per cent, а to я, then
// ё as a text that writes it has it.
constexpr int Shares[33] = {801, 159, 454, 170, 298, 845, 94,  165, 735, 121, 349, 440, 321, 670, 1097, 281, 473,
                            547, 626, 262, 26,  97,  48,  144, 73,  36,  4,   190, 174, 32,  64,  201,  20};

ByteClass ClassOf(char32_t c) {
    const auto worth = [](int share) { return int16_t(std::lround(10 * std::log(share / 50.0))); };
    if (c >= 0x430 && c <= 0x44F) return {Kind::Lower, worth(Shares[c - 0x430])};
    if (c >= 0x410 && c <= 0x42F) return {Kind::Upper, worth(Shares[c - 0x410])};
    if (c == 0x451) return {Kind::Lower, worth(Shares[32])};
    if (c == 0x401) return {Kind::Upper, worth(Shares[32])};
    if (c >= 0x2500 && c < 0x25A0) return {Kind::Box, 0};
    if (c >= 0x80 && c < 0xA0) return {Kind::Control, 0};
    return {};
}

using Classes = std::array<ByteClass, 256>;

const std::array<Classes, 4>& ClassTables() {
    static const auto tables = [] {
        std::array<Classes, 4> t{};
        for (std::size_t k = 0; k < 4; ++k) {
            const CodesetTable& page = CodesetTableFor(Candidates[k]);
            for (std::size_t b = 0x80; b < 256; ++b) t[k][b] = ClassOf(page.characters[b]);
        }
        return t;
    }();
    return tables;
}

bool IsLatin(unsigned char b) { return (b | 0x20) >= 'a' && (b | 0x20) <= 'z'; }

// Where the next upper-half byte lies, eight ASCII bytes a step.
std::size_t NextUpperHalf(std::string_view bytes, std::size_t i) {
    for (uint64_t word; i + 8 <= bytes.size(); i += 8) {
        std::memcpy(&word, bytes.data() + i, 8);
        if (word & 0x8080808080808080u) break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

// Each page's score for the text's upper-half bytes, in tenths, in one pass.
std::array<long, 4> Scores(std::string_view bytes) {
    const auto& tables = ClassTables();
    std::array<long, 4> scores{};
    std::array<Kind, 4> previous{};
    std::size_t seen = 0;
    for (std::size_t i = NextUpperHalf(bytes, 0); i < bytes.size() && seen < Evidence;
         i = NextUpperHalf(bytes, i + 1), ++seen) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const unsigned char before = i > 0 ? static_cast<unsigned char>(bytes[i - 1]) : 0;
        if (before < 0x80) previous.fill(Kind::Other);
        for (std::size_t k = 0; k < 4; ++k) {
            const ByteClass c = tables[k][b];
            // A letter twice over in a row is rarely a word: more likely a
            // line of box drawing read in the wrong page. Nor does box
            // drawing touch a letter.
            const Kind beside = c.kind == Kind::Box         ? previous[k]
                                : previous[k] == Kind::Box ? c.kind
                                                           : Kind::Other;
            const int apart = beside == Kind::Lower || beside == Kind::Upper ? 20 : 0;
            const int worth = (b == before ? -20 : c.worth) - apart;
            switch (c.kind) {
                case Kind::Lower: scores[k] += worth - (IsLatin(before) ? 20 : 0); break;
                case Kind::Upper:
                    scores[k] += worth - (previous[k] == Kind::Lower ? 40 : previous[k] == Kind::Upper ? 3 : 6);
                    break;
                case Kind::Box: scores[k] -= apart; break;
                case Kind::Control: scores[k] -= 40; break;
                case Kind::Other: scores[k] -= 15; break;
            }
            previous[k] = c.kind;
        }
    }
    return scores;
}

}  // namespace

TextEncoding GuessCodeset(std::string_view bytes, TextEncoding preferred) {
    const std::array<long, 4> scores = Scores(bytes);
    std::size_t best = 0, own = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        if (scores[k] > scores[best]) best = k;
        if (Candidates[k] == preferred) own = k;
    }
    return scores[best] - scores[own] < Margin ? Candidates[own] : Candidates[best];
}

}  // namespace tv
