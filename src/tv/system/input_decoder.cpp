#include "tv/system/input_decoder.h"

#include <optional>

#include "text/cp866.h"
#include "tv/system/key_map.h"

namespace tv {

namespace {

constexpr char Esc = '\x1B';
constexpr std::string_view PasteEnd = "\x1B[201~";
// Longer than any real sequence; junk that never ends is dropped in pieces.
constexpr std::size_t MaxSequence = 64;

void EmitKey(std::vector<TEvent>& out, KeyDownEvent key) {
    if (key.keyCode == 0 && key.controlKeyState == 0) return;
    TEvent ev;
    ev.what = evKeyDown;
    ev.keyDown = key;
    out.push_back(ev);
}

// One typed character at the start of `in`: ASCII, or UTF-8 for a character
// of code page 866. `taken` 0 means the UTF-8 sequence is incomplete.
struct TypedChar {
    std::size_t taken = 0;
    std::optional<KeyDownEvent> key;  // none: not a CP866 character, dropped
};

TypedChar ReadTypedChar(std::string_view in) {
    const auto lead = static_cast<unsigned char>(in[0]);
    if (lead < 0x80) return {1, AsciiKeyEvent(lead)};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0) return {1, std::nullopt};
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= in.size()) return {0, std::nullopt};
        if ((static_cast<unsigned char>(in[k]) & 0xC0) != 0x80) return {1, std::nullopt};
    }
    std::size_t i = 0;
    const int c = text::UnicodeToCp866(text::DecodeUtf8(in.substr(0, length), i));
    // Code points that only look like control characters are not typed text.
    if (c < 0x80) return {length, std::nullopt};
    return {length, Cp866KeyEvent(uint8_t(c))};
}

// Numeric parameters of a CSI sequence; a missing one is 0.
std::vector<int> Numbers(std::string_view params) {
    std::vector<int> nums(1, 0);
    for (char c : params) {
        if (c == ';') {
            nums.push_back(0);
        } else if (c >= '0' && c <= '9') {
            if (nums.back() < 100000) nums.back() = nums.back() * 10 + (c - '0');
        }
    }
    return nums;
}

// xterm's modifier parameter (2 = Shift ... 8 = Ctrl+Alt+Shift).
int Modifiers(int param) { return param >= 2 ? (param - 1) & 7 : 0; }

std::optional<TermKey> TildeKey(int n) {
    switch (n) {
        case 1: case 7: return TermKey::Home;
        case 2: return TermKey::Ins;
        case 3: return TermKey::Del;
        case 4: case 8: return TermKey::End;
        case 5: return TermKey::PgUp;
        case 6: return TermKey::PgDn;
        case 11: return TermKey::F1;
        case 12: return TermKey::F2;
        case 13: return TermKey::F3;
        case 14: return TermKey::F4;
        case 15: return TermKey::F5;
        case 17: return TermKey::F6;
        case 18: return TermKey::F7;
        case 19: return TermKey::F8;
        case 20: return TermKey::F9;
        case 21: return TermKey::F10;
        case 23: return TermKey::F11;
        case 24: return TermKey::F12;
        default: return std::nullopt;
    }
}

// Final letters shared by the CSI and SS3 forms.
std::optional<TermKey> LetterKey(char final) {
    switch (final) {
        case 'A': return TermKey::Up;
        case 'B': return TermKey::Down;
        case 'C': return TermKey::Right;
        case 'D': return TermKey::Left;
        case 'H': return TermKey::Home;
        case 'F': return TermKey::End;
        case 'P': return TermKey::F1;
        case 'Q': return TermKey::F2;
        case 'R': return TermKey::F3;
        case 'S': return TermKey::F4;
        default: return std::nullopt;
    }
}

// Where a CSI-style sequence ends: parameter bytes, intermediate bytes, one
// final byte. 0 when incomplete; `malformed` when a byte breaks the form
// (the sequence is then dropped up to that byte).
std::size_t ScanSequence(std::string_view in, std::size_t from, bool& malformed) {
    malformed = false;
    std::size_t i = from;
    while (i < in.size() && in[i] >= 0x30 && in[i] <= 0x3F) ++i;
    while (i < in.size() && in[i] >= 0x20 && in[i] <= 0x2F) ++i;
    if (i == in.size()) return 0;
    if (in[i] >= 0x40 && in[i] <= 0x7E) return i + 1;
    malformed = true;
    return i;
}

}  // namespace

void InputDecoder::feed(std::string_view bytes, std::vector<TEvent>& out) {
    held_.append(bytes);
    std::size_t pos = 0;
    while (pos < held_.size()) {
        if (skippingJunk_) {
            const char b = held_[pos];
            if (b >= 0x20 && b <= 0x7E) {
                ++pos;
                skippingJunk_ = b < 0x40;  // a final byte ends it
                continue;
            }
            skippingJunk_ = false;
        }
        std::string_view rest(held_.data() + pos, held_.size() - pos);
        std::size_t taken = parseOne(rest, out);
        if (taken == 0) {
            if (rest.size() < MaxSequence) break;
            // A "sequence" that does not end: drop it and whatever still belongs to it.
            taken = rest.size();
            skippingJunk_ = true;
        }
        pos += taken;
    }
    held_.erase(0, pos);
}

void InputDecoder::timeoutElapsed(std::vector<TEvent>& out) {
    // Whatever is held is one incomplete item. Only Esc alone, or Esc with one
    // character that merely looked like a sequence start, means a key.
    if (!pasting_ && !held_.empty() && held_[0] == Esc) {
        if (held_.size() == 1) {
            EmitKey(out, AsciiKeyEvent(0x1B));
        } else if (held_.size() == 2 && (held_[1] == '[' || held_[1] == 'O')) {
            EmitKey(out, AltKeyEvent(AsciiKeyEvent(uint8_t(held_[1]))));
        }
    }
    held_.clear();
    skippingJunk_ = false;
}

std::size_t InputDecoder::parseOne(std::string_view in, std::vector<TEvent>& out) {
    if (pasting_) return parsePasted(in, out);
    if (in[0] == Esc) return parseEscape(in, out);
    TypedChar c = ReadTypedChar(in);
    if (c.key) EmitKey(out, *c.key);
    return c.taken;
}

std::size_t InputDecoder::parsePasted(std::string_view in, std::vector<TEvent>& out) {
    const char b = in[0];
    const bool afterCr = pastedCr_;
    pastedCr_ = false;
    if (b == Esc) {
        if (in.size() < PasteEnd.size() && PasteEnd.starts_with(in)) {
            pastedCr_ = afterCr;
            return 0;
        }
        if (in.starts_with(PasteEnd)) {
            pasting_ = false;
            return PasteEnd.size();
        }
        return 1;  // an Esc inside pasted text is not a key
    }
    if (b == '\r' || b == '\n') {
        if (!(b == '\n' && afterCr)) EmitKey(out, {kbEnter, 0});
        pastedCr_ = b == '\r';
        return 1;
    }
    if (b == '\t') {
        EmitKey(out, {kbTab, 0});
        return 1;
    }
    if (static_cast<unsigned char>(b) < 0x20 || b == 0x7F) return 1;  // never a command
    TypedChar c = ReadTypedChar(in);
    if (c.key) EmitKey(out, *c.key);
    if (c.taken == 0) pastedCr_ = afterCr;
    return c.taken;
}

std::size_t InputDecoder::parseEscape(std::string_view in, std::vector<TEvent>& out) {
    if (in.size() < 2) return 0;
    if (in[1] == '[') return parseCsi(in, out);
    if (in[1] == 'O') return parseSs3(in, out);
    if (in[1] == Esc) {
        EmitKey(out, AsciiKeyEvent(0x1B));
        return 1;
    }
    TypedChar c = ReadTypedChar(in.substr(1));
    if (c.taken == 0) return 0;
    if (c.key) EmitKey(out, AltKeyEvent(*c.key));
    return 1 + c.taken;
}

std::size_t InputDecoder::parseCsi(std::string_view in, std::vector<TEvent>& out) {
    if (in.size() < 3) return 0;
    if (in[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A ... E
        if (in.size() < 4) return 0;
        if (in[3] >= 'A' && in[3] <= 'E')
            EmitKey(out, NamedKeyEvent(TermKey(int(TermKey::F1) + (in[3] - 'A')), 0));
        return 4;
    }
    if (in[2] == 'M') {  // X10 mouse: three raw bytes follow
        if (in.size() < 6) return 0;
        if (auto ev = mouse_.x10(uint8_t(in[3]), uint8_t(in[4]), uint8_t(in[5]))) out.push_back(*ev);
        return 6;
    }
    bool malformed = false;
    const std::size_t end = ScanSequence(in, 2, malformed);
    if (end == 0 || malformed) return end;
    interpretCsi(in.substr(2, end - 3), in[end - 1], out);
    return end;
}

void InputDecoder::interpretCsi(std::string_view params, char final, std::vector<TEvent>& out) {
    if (params.starts_with('<')) {
        const std::vector<int> n = Numbers(params.substr(1));
        if ((final == 'M' || final == 'm') && n.size() == 3) {
            if (auto ev = mouse_.sgr(n[0], n[1], n[2], final == 'm')) out.push_back(*ev);
        }
        return;
    }
    if (!params.empty() && (params[0] < '0' || params[0] > ';')) return;  // private replies
    const std::vector<int> n = Numbers(params);
    const int mods = n.size() > 1 ? Modifiers(n[1]) : 0;
    if (final == '~') {
        if (n[0] == 200) pasting_ = true;
        if (auto key = TildeKey(n[0])) EmitKey(out, NamedKeyEvent(*key, mods));
    } else if (final == 'Z') {
        EmitKey(out, NamedKeyEvent(TermKey::BackTab, 0));
    } else if (auto key = LetterKey(final)) {
        EmitKey(out, NamedKeyEvent(*key, mods));
    }
}

std::size_t InputDecoder::parseSs3(std::string_view in, std::vector<TEvent>& out) {
    bool malformed = false;
    const std::size_t end = ScanSequence(in, 2, malformed);
    if (end == 0 || malformed) return end;
    const std::vector<int> n = Numbers(in.substr(2, end - 3));
    // ESC O 2 P and ESC O 1 ; 2 P both occur for Shift-F1.
    const int mods = Modifiers(n.size() > 1 ? n[1] : n[0]);
    const char final = in[end - 1];
    if (auto key = LetterKey(final)) {
        EmitKey(out, NamedKeyEvent(*key, mods));
    } else if (final == 'M') {
        EmitKey(out, NamedKeyEvent(TermKey::KeypadEnter, mods));
    } else if (final == 'k') {
        EmitKey(out, {kbGrayPlus, 0});
    } else if (final == 'm') {
        EmitKey(out, {kbGrayMinus, 0});
    } else if (final >= 'j' && final <= 'y') {  // the rest of the application keypad
        constexpr std::string_view keypad = "*+,-./0123456789";
        EmitKey(out, AsciiKeyEvent(uint8_t(keypad[std::size_t(final - 'j')])));
    }
    return end;
}

}  // namespace tv
