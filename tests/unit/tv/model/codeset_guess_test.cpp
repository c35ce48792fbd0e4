// The codeset of 8-bit Russian texts: real sentences of every length in each
// page, and windows cut from the reference's own Russian chapters.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "text/cp866.h"
#include "tv/model/codeset_guess.h"
#include "tv/model/codeset_table.h"

namespace tv {
namespace {

constexpr TextEncoding Pages[] = {TextEncoding::Cp866, TextEncoding::Koi8r, TextEncoding::Cp1251,
                                  TextEncoding::Iso88595};

// UTF-8 in the page; none when the page lacks a character of it.
std::optional<std::string> InPage(std::string_view utf8, TextEncoding page) {
    const CodesetTable& table = CodesetTableFor(page);
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = table.ByteFor(text::DecodeUtf8(utf8, i));
        if (!byte) return std::nullopt;
        out += char(*byte);
    }
    return out;
}

// Another page than the text's: the guess must not lean on the tie-breaker.
TextEncoding OtherThan(TextEncoding page) { return page == TextEncoding::Koi8r ? TextEncoding::Cp1251 : TextEncoding::Koi8r; }

TEST(CodesetGuess, RealSentencesInEveryPage) {
    const char* sentences[] = {
        "Привет",
        "Да, это так.",
        "Ёжик в тумане",
        "Узел 2:5020/52 принимает почту с 23:00 до 05:00 MSK.",
        "Re: FidoNet в России - 1990 год, первый узел в Новосибирске",
        "Эхоконференция SU.GENERAL обсуждает всё подряд; модератор следит за порядком.",
        "Сообщение было отправлено через BinkleyTerm и T-Mail, а затем переправлено по сети.",
    };
    for (const char* s : sentences)
        for (const TextEncoding page : Pages)
            EXPECT_EQ(GuessCodeset(*InPage(s, page), OtherThan(page)), page) << s << " in " << EncodingLabel(page);
}

// Capitals alone tell less: KOI8-R's capitals are CP1251's small letters
// in another order. Such a text is told apart while no tie-breaker pulls
// the other way.
TEST(CodesetGuess, CapitalsOnly) {
    for (const TextEncoding page : Pages)
        EXPECT_EQ(GuessCodeset(*InPage("ОЧЕНЬ ВАЖНО: ПРОЧТИТЕ ДО КОНЦА!", page), TextEncoding::Cp866), page)
            << EncodingLabel(page);
}

// Box drawing of a FidoNet table says nothing against CP866 or KOI8-R.
TEST(CodesetGuess, TablesOfBoxDrawing) {
    const std::string table = "╔══════════╗\n║ Узел     ║\n╟──────────╢\n║ 2:5020/1 ║\n╚══════════╝\n";
    for (const TextEncoding page : {TextEncoding::Cp866, TextEncoding::Koi8r})
        EXPECT_EQ(GuessCodeset(*InPage(table, page), OtherThan(page)), page) << EncodingLabel(page);
}

// One letter could be any page: the preferred one is taken.
TEST(CodesetGuess, TooLittleToChooseByGivesThePreferredPage) {
    for (const TextEncoding preferred : Pages) EXPECT_EQ(GuessCodeset("\xD1", preferred), preferred);
}

// Windows of the reference's chapters, in each page, with the tie-breaker
// against them: almost every window of half a line is right, and every one
// of a paragraph.
TEST(CodesetGuess, WindowsOfTheReference) {
    std::stringstream all;
    for (const char* name : {"/07-culture.txt", "/08-russia.txt"})
        all << std::ifstream(MARVOLIN_REFERENCE_DIR + std::string(name)).rdbuf();
    const std::string text = all.str();
    ASSERT_GT(text.size(), 10000u);
    struct Length {
        std::size_t bytes;
        double least;
    };
    for (const Length length : {Length{32, 0.98}, Length{64, 0.995}, Length{256, 1.0}}) {
        int right = 0, tried = 0;
        for (std::size_t at = 0; at + length.bytes < text.size(); at += 97) {
            std::size_t from = at, to = at + length.bytes;
            while (from < to && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
            while (to < text.size() && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) ++to;
            for (const TextEncoding page : Pages) {
                const auto bytes = InPage(std::string_view(text).substr(from, to - from), page);
                if (!bytes || std::none_of(bytes->begin(), bytes->end(), [](char c) { return c & 0x80; })) continue;
                ++tried;
                right += GuessCodeset(*bytes, OtherThan(page)) == page;
            }
        }
        ASSERT_GT(tried, 300);
        EXPECT_GE(double(right) / tried, length.least) << length.bytes << " bytes: " << right << " of " << tried;
    }
}

}  // namespace
}  // namespace tv
