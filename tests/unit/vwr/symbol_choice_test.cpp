// The colours and characters a picture in symbols gets: what each terminal
// really shows, what its font draws, what the locale's codeset holds.
#include "symbol_choice.h"

#include <gtest/gtest.h>

#include "codeset_output.h"
#include "picture_frame.h"
#include "text/cp866.h"

namespace {

using vwr::ColourDepth;
using vwr::SymbolChoice;

// The tables below fill these by position, so their order matters. The defaults let a row stop
// after the colour count when nothing else bears on it.
struct Env {
    const char* term;
    int colours;  // terminfo's
    const char* colorTerm = "";
    const char* termProgram = "";
    std::vector<std::string> markers = {};  // TMUX or STY among them inside a multiplexer
};

// Derives linuxConsole from the TERM name alone, so a row needs no field for it. Fields not set
// here keep the defaults of TerminalFacts, and the tests set override themselves where they need
// it.
vwr::TerminalFacts FactsOf(const Env& e) {
    vwr::TerminalFacts f;
    f.term = e.term;
    f.colours = e.colours;
    f.colorTerm = e.colorTerm;
    f.termProgram = e.termProgram;
    f.markers = e.markers;
    f.linuxConsole = f.term == "linux";
    return f;
}

// Each row pairs an environment with the depth expected from it. COLORTERM wins even inside tmux.
// After it come the markers of a known terminal, and terminfo's count or a name ending in 256color
// decides for the rest.
TEST(ColourDepth, ComesFromColortermThenTheKnownTerminalThenTerminfo) {
    struct Case {
        const char* what;
        Env env;
        ColourDepth expected;
    };
    // Rows that differ in one thing show the rule. With XTERM_VERSION a terminfo count of 8 gives
    // Palette256, but with STY beside it the same count gives Sixteen, because the marker may then
    // describe the outer terminal.
    const Case cases[] = {
        {"stock xterm: terminfo says 8, it shows 256",
         {"xterm", 8, "", "", {"XTERM_VERSION"}},
         ColourDepth::Palette256},
        {"xterm asked for 24 bits",
         {"xterm-256color", 256, "truecolor", "", {"XTERM_VERSION"}},
         ColourDepth::Truecolor},
        {"24bit", {"xterm", 8, "24bit"}, ColourDepth::Truecolor},
        {"GNOME Terminal", {"xterm-256color", 256, "", "", {"VTE_VERSION"}}, ColourDepth::Truecolor},
        {"the Linux console", {"linux", 8}, ColourDepth::Sixteen},
        {"unknown, terminfo 256", {"xterm-256color", 256}, ColourDepth::Palette256},
        {"unknown, 256color in the name only", {"foo-256color", 0}, ColourDepth::Palette256},
        {"unknown, terminfo 8", {"vt340", 8}, ColourDepth::Sixteen},
        {"a direct-colour terminfo entry", {"xterm-direct", 16777216}, ColourDepth::Truecolor},
        // the outer terminal's variables may be stale inside a multiplexer
        {"tmux started from a VTE", {"tmux-256color", 256, "", "", {"VTE_VERSION", "TMUX"}}, ColourDepth::Palette256},
        {"screen from an xterm", {"screen", 8, "", "", {"XTERM_VERSION", "STY"}}, ColourDepth::Sixteen},
        {"tmux passing COLORTERM", {"tmux-256color", 256, "truecolor", "", {"TMUX"}}, ColourDepth::Truecolor},
        {"no colours", {"vt100", 0}, ColourDepth::None},
        {"dumb inside an xterm", {"dumb", 0, "", "", {"XTERM_VERSION"}}, ColourDepth::None},
        {"no TERM", {"", 0}, ColourDepth::None},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a failure, and the streamed text
    // names the row that failed.
    for (const Case& c : cases) EXPECT_EQ(vwr::ChooseColourDepth(FactsOf(c.env)), c.expected) << c.what;
}

// The override "symbols" still leaves the set to be found from the terminal, as the kitty row
// shows, while "sextants" forces the set even inside tmux.
TEST(SymbolChoice, SextantsOnlyWhereTheTerminalDrawsThemOrTheUserAsks) {
    struct Case {
        const char* what;
        Env env;
        const char* override;
        SymbolChoice::Set expected;
    };
    const Case cases[] = {
        {"xterm", {"xterm-256color", 256, "", "", {"XTERM_VERSION"}}, "", SymbolChoice::Blocks},
        {"unknown", {"xterm-256color", 256}, "", SymbolChoice::Blocks},
        {"kitty", {"xterm-kitty", 256, "truecolor", "", {"KITTY_WINDOW_ID"}}, "symbols", SymbolChoice::Sextants},
        {"kitty's variables inside tmux",
         {"tmux-256color", 256, "", "", {"KITTY_WINDOW_ID", "TMUX"}},
         "",
         SymbolChoice::Blocks},
        {"asked for", {"xterm-256color", 256}, "sextants", SymbolChoice::Sextants},
        {"asked for inside tmux", {"tmux-256color", 256, "", "", {"TMUX"}}, "sextants", SymbolChoice::Sextants},
        {"the Linux console", {"linux", 8}, "", SymbolChoice::HalfBlocks},
    };
    for (const Case& c : cases) {
        vwr::TerminalFacts f = FactsOf(c.env);
        f.override = c.override;
        // With true as the second argument the empty list of blocks does not count against the
        // terminal. The same empty list with false gives Ascii in the next test.
        EXPECT_EQ(vwr::ChooseSymbols(f, true, U"").set, c.expected) << c.what;
    }
}

// Follows a codeset from its name to the blocks it holds and on to the set chosen from them.
TEST(SymbolChoice, AnEightBitCodesetGetsOnlyTheBlocksItHas) {
    const vwr::TerminalFacts xterm = FactsOf({"xterm", 8, "", "", {"XTERM_VERSION"}});
    const std::u32string koi8 = vwr::CodesetBlocks(tv::CharsetForCodeset("KOI8-R"));
    // Compared as a whole string, so the order of the characters is fixed as well as their
    // presence. KOI8-R and CP866 must give the same eight.
    EXPECT_EQ(koi8, U"▀▄█▌▐░▒▓");
    EXPECT_EQ(vwr::CodesetBlocks(tv::CharsetForCodeset("CP866")), U"▀▄█▌▐░▒▓");
    for (const char* codeset : {"ISO-8859-5", "CP1251"})
        EXPECT_EQ(vwr::CodesetBlocks(tv::CharsetForCodeset(codeset)), U"") << codeset;

    // The glyph list has to come back inside the choice, since the set Glyphs alone does not say
    // which characters may be written.
    const SymbolChoice inKoi8 = vwr::ChooseSymbols(xterm, false, koi8);
    EXPECT_EQ(inKoi8.set, SymbolChoice::Glyphs);
    EXPECT_EQ(inKoi8.glyphs, koi8);
    vwr::TerminalFacts asked = xterm;
    asked.override = "sextants";  // not even when asked: the codeset has none
    EXPECT_EQ(vwr::ChooseSymbols(asked, false, koi8).set, SymbolChoice::Glyphs);
    // With no block at all in the codeset, plain ASCII is what remains.
    EXPECT_EQ(vwr::ChooseSymbols(xterm, false, U"").set, SymbolChoice::Ascii);
}

// Every non-ASCII character of a rendering, as code points.
std::u32string Symbols(const std::string& utf8) {
    std::u32string found;
    // The loop has no step of its own: DecodeUtf8 moves i past the character it reads.
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = text::DecodeUtf8(utf8, i);
        // Dropping ASCII removes the escape sequences and their digits along with plain text. A
        // character is kept once, at its first appearance.
        if (c >= 0x80 && found.find(c) == std::u32string::npos) found += c;
    }
    return found;
}

// A disc with a thin ring: curves and edges where the sextants would fit.
vwr::Picture Ring() {
    vwr::Picture p;
    p.width = p.height = 96;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            // r is the squared distance from the centre, which avoids a root. The disc has radius
            // 30 and the ring runs from about 38.7 to 42.4. At x 48, y 8 dy is -40 and r is 1600,
            // which is in the ring; at y 15 r is 1089, which is in the gap.
            const int dx = x - 48, dy = y - 48, r = dx * dx + dy * dy;
            const uint8_t v = r < 900 || (r > 1500 && r < 1800) ? 255 : 0;
            // Four bytes per pixel, row by row. Alpha stays 255, so the background is an opaque
            // dark blue and not a hole in the picture.
            p.rgba.insert(p.rgba.end(), {v, uint8_t(v / 2), 40, 255});
        }
    return p;
}

TEST(SymbolChoice, TheRenderingUsesNothingButTheChosenCharacters) {
    // An empty string passes whatever the predicate, so the test for Blocks also checks that
    // something was drawn.
    auto allowed = [](const std::u32string& used, auto inSet) {
        for (const char32_t c : used)
            if (!inSet(c)) return false;
        return true;
    };
    // Only the choice differs between the calls, so a difference in the characters used comes from
    // it.
    auto render = [](SymbolChoice choice) {
        return Symbols(vwr::RenderPicture(Ring(), {0, 0, 20, 10}, {}, {vwr::Output::Symbols256, false, choice}));
    };
    const std::u32string blocks = render({SymbolChoice::Blocks, {}});
    EXPECT_FALSE(blocks.empty());
    EXPECT_TRUE(allowed(blocks, [](char32_t c) { return c >= 0x2580 && c <= 0x259F; }));
    const std::u32string sextants = render({SymbolChoice::Sextants, {}});
    EXPECT_TRUE(
        allowed(sextants, [](char32_t c) { return (c >= 0x2580 && c <= 0x259F) || (c >= 0x1FB00 && c <= 0x1FB3B); }));
    // The predicate is turned round: the result is false only if at least one character from
    // U+1FB00 up was used. Without this, a renderer that fell back to blocks would pass the check
    // above.
    EXPECT_FALSE(allowed(sextants, [](char32_t c) { return c < 0x1FB00; }));  // some are used
    const std::u32string koi8 = render({SymbolChoice::Glyphs, U"▀▄█▌▐░▒▓"});
    EXPECT_TRUE(allowed(
        koi8, [](char32_t c) { return std::u32string_view(U"▀▄█▌▐░▒▓").find(c) != std::u32string_view::npos; }));
    EXPECT_TRUE(render({SymbolChoice::Ascii, {}}).empty());
}

TEST(CodesetOutput, TextAndSymbolsAreWrittenInTheCodesetsOwnBytes) {
    const tv::TerminalCharset koi8 = tv::CharsetForCodeset("KOI8-R");
    // The cursor sequence and the ASCII dash pass through unchanged, while each Cyrillic letter
    // becomes one byte.
    EXPECT_EQ(vwr::InCodeset("\x1b[1;1HКарта - выход", koi8), "\x1b[1;1H\xeb\xc1\xd2\xd4\xc1 - \xd7\xd9\xc8\xcf\xc4");
    EXPECT_EQ(vwr::InCodeset("▀▄█", koi8), "\x8b\x8c\x8d");
    // one byte for each character, so that columns still count right
    EXPECT_EQ(vwr::InCodeset("Эмбле…", tv::CharsetForCodeset("ISO-8859-5")), "\xcd\xdc\xd1\xdb\xd5.");
    // CP1251 has neither character, so the full block is replaced by a number sign and the sextant
    // by a question mark.
    EXPECT_EQ(vwr::InCodeset("█🬀", tv::CharsetForCodeset("CP1251")), "#?");
    // For UTF-8 the text comes back as it went in, sextant included.
    EXPECT_EQ(vwr::InCodeset("Карта █🬀", tv::CharsetForCodeset("UTF-8")), "Карта █🬀");
}

}  // namespace
