// The text an editor holds: CP866 bytes, in which a character that CP866
// lacks (« — é, an emoji) is kept whole as one "placeholder": the byte 0x00
// followed by the character's own UTF-8 bytes (U+0000 itself as 0xC0 0x80).
// A placeholder is one character to every editing rule and one cell on the
// screen, and goes back to the file as the bytes it came from. Every 0x00 in
// an editor's text begins a placeholder, so the form can be read from either
// end: a position lies inside a placeholder when a 0x00 within four bytes
// before it starts one that reaches past it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tv::editor_text {

constexpr char Mark = '\0';
constexpr std::size_t LongestPlaceholder = 5;
constexpr unsigned char ShownPlaceholder = 0xFE;  // ■

// The bytes a placeholder takes, from the byte after its mark.
constexpr std::size_t PlaceholderLength(unsigned char lead) {
    return lead >= 0xF0 ? 5 : lead >= 0xE0 ? 4 : 3;
}

// The character a placeholder stands for; `placeholder` starts at its mark.
char32_t PlaceholderCharacter(std::string_view placeholder);
// Whether the character counts as a letter of a word (Latin with accents,
// Greek, the rest of Cyrillic, the scripts of Asia).
bool IsLetterOutsideCp866(char32_t c);

// Where the character at `at` ends, and where the one before `at` begins; a
// placeholder is one character.
std::size_t NextCharacter(std::string_view text, std::size_t at);
std::size_t PrevCharacter(std::string_view text, std::size_t at);
// The longest start of the text, at most `limit` bytes, that ends between
// characters.
std::string_view CutToCharacters(std::string_view text, std::size_t limit);
// The text as a screen shows it: each placeholder one ■.
std::string Shown(std::string_view text);

// The text with every malformed mark made a placeholder of U+0000, so that
// it can go into an editor.
std::string Repaired(std::string_view text);
// UTF-8 (a paste, say) as editor text; malformed bytes become U+FFFD.
std::string FromUtf8(std::string_view utf8);

}  // namespace tv::editor_text
