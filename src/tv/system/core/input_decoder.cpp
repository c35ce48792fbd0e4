#include "tv/system/core/input_decoder.h"

#include <algorithm>
#include <optional>

#include "text/cp866.h"

namespace tv {

namespace {

constexpr char Esc = '\x1B';
constexpr char Bel = '\x07';
constexpr std::string_view PasteEnd = "\x1B[201~";
// Longer than any real control sequence: whatever goes on past it is skipped.
constexpr std::size_t MaxSequence = 64;
// What a string that might yet turn out to be typed text may hold.
constexpr std::size_t MaxString = 4096;

void EmitKey(std::vector<TEvent>& out, KeyDownEvent key) {
    if (key.keyCode == 0 && key.controlKeyState == 0) return;
    TEvent ev;
    ev.what = evKeyDown;
    ev.keyDown = key;
    out.push_back(ev);
}

// One UTF-8 character at the start of `in`. `taken` 0: incomplete so far.
struct Utf8Char {
    std::size_t taken = 0;
    bool valid = false;
    char32_t cp = 0;
};

Utf8Char ReadUtf8(std::string_view in) {
    const auto lead = static_cast<unsigned char>(in[0]);
    if (lead < 0x80) return {1, true, lead};
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0) return {1, false, 0};
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= in.size()) return {0, false, 0};
        if ((static_cast<unsigned char>(in[k]) & 0xC0) != 0x80) return {1, false, 0};
    }
    std::size_t i = 0;
    const std::string_view bytes = in.substr(0, length);
    const char32_t cp = text::DecodeUtf8(bytes, i);
    // DecodeUtf8 gives U+FFFD for overlong forms and surrogates too.
    const bool valid = cp != 0xFFFD || bytes == "\xEF\xBF\xBD";
    return {length, valid, cp};
}

// One typed character: ASCII, or UTF-8 for a character of code page 866.
struct TypedChar {
    std::size_t taken = 0;            // 0: incomplete
    std::optional<KeyDownEvent> key;  // none: not a CP866 character
    bool outsideCp866 = false;        // a character all the same: it goes on as text
};

TypedChar ReadTypedChar(std::string_view in) {
    const Utf8Char u = ReadUtf8(in);
    if (u.taken == 0 || !u.valid) return {u.taken, std::nullopt};
    if (u.cp < 0x80) return {u.taken, AsciiKeyEvent(uint8_t(u.cp))};
    const int c = text::UnicodeToCp866(u.cp);
    // A code point that only looks like a control character is no key either.
    if (c < 0x80) return {u.taken, std::nullopt, true};
    return {u.taken, Cp866KeyEvent(uint8_t(c))};
}

// The numeric parameters of a control sequence, each its first
// sub-parameter (kitty may add more after ':'); a missing one is 0. None
// when anything but digits, ';' and ':' is among them.
std::optional<std::vector<int>> Numbers(std::string_view params) {
    std::vector<int> nums(1, 0);
    bool subParameter = false;
    for (char c : params) {
        if (c == ';') {
            nums.push_back(0);
            subParameter = false;
        } else if (c == ':') {
            subParameter = true;
        } else if (c >= '0' && c <= '9') {
            if (!subParameter && nums.back() < 1000000) nums.back() = nums.back() * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    return nums;
}

// xterm's modifier parameter (2 = Shift ... 8 = Ctrl+Alt+Shift; kitty adds
// higher bits for Super, Caps Lock and Num Lock, which do not matter here).
int Modifiers(int param) { return param >= 2 ? (param - 1) & 7 : 0; }

struct ModifiedKey {
    TermKey key;
    int modifiers = 0;
};

std::optional<ModifiedKey> TildeKey(int n) {
    switch (n) {
        case 1: case 7: return ModifiedKey{TermKey::Home};
        case 2: return ModifiedKey{TermKey::Ins};
        case 3: return ModifiedKey{TermKey::Del};
        case 4: case 8: return ModifiedKey{TermKey::End};
        case 5: return ModifiedKey{TermKey::PgUp};
        case 6: return ModifiedKey{TermKey::PgDn};
        case 11: return ModifiedKey{TermKey::F1};
        case 12: return ModifiedKey{TermKey::F2};
        case 13: return ModifiedKey{TermKey::F3};
        case 14: return ModifiedKey{TermKey::F4};
        case 15: return ModifiedKey{TermKey::F5};
        case 17: return ModifiedKey{TermKey::F6};
        case 18: return ModifiedKey{TermKey::F7};
        case 19: return ModifiedKey{TermKey::F8};
        case 20: return ModifiedKey{TermKey::F9};
        case 21: return ModifiedKey{TermKey::F10};
        // 23 and 24 are F11 and F12, and Shift-F1 and Shift-F2 on rxvt and
        // the Linux console as well: terminfo names them F11 and F12.
        case 23: return ModifiedKey{TermKey::F11};
        case 24: return ModifiedKey{TermKey::F12};
        // rxvt and the Linux console: Shift-F3 ... Shift-F10 (VT220's F13-F20).
        case 25: return ModifiedKey{TermKey::F3, ModShift};
        case 26: return ModifiedKey{TermKey::F4, ModShift};
        case 28: return ModifiedKey{TermKey::F5, ModShift};
        case 29: return ModifiedKey{TermKey::F6, ModShift};
        case 31: return ModifiedKey{TermKey::F7, ModShift};
        case 32: return ModifiedKey{TermKey::F8, ModShift};
        case 33: return ModifiedKey{TermKey::F9, ModShift};
        case 34: return ModifiedKey{TermKey::F10, ModShift};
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

// The application keypad's editing keys, as its sequences name them by the
// digit they carry: rxvt-unicode and st send these with Num Lock off, and
// plain digits with it on. 5 is no key without Num Lock.
std::optional<TermKey> KeypadKey(char final) {
    switch (final) {
        case 'p': return TermKey::Ins;
        case 'n': return TermKey::Del;
        case 'q': return TermKey::End;
        case 'r': return TermKey::Down;
        case 's': return TermKey::PgDn;
        case 't': return TermKey::Left;
        case 'v': return TermKey::Right;
        case 'w': return TermKey::Home;
        case 'x': return TermKey::Up;
        case 'y': return TermKey::PgUp;
        default: return std::nullopt;
    }
}

// rxvt's arrows with a lower-case final: Shift after CSI, Ctrl after SS3.
std::optional<TermKey> RxvtArrow(char final) {
    if (final < 'a' || final > 'd') return std::nullopt;
    return LetterKey(char(final - 'a' + 'A'));
}

// A control sequence from `from` on: parameter bytes, intermediate bytes,
// one final byte.
struct SequenceScan {
    enum Status { Incomplete, Complete, Broken, TooLong } status;
    std::size_t end;  // Complete: past the final byte; Broken, TooLong: where it stops
    bool wellFormed;  // Complete and no intermediate byte, no parameter after one
};

SequenceScan ScanSequence(std::string_view in, std::size_t from) {
    bool intermediates = false, wellFormed = true, digitsOnly = true;
    for (std::size_t i = from; i < in.size(); ++i) {
        if (i - from >= MaxSequence) return {SequenceScan::TooLong, i, false};
        const auto c = static_cast<unsigned char>(in[i]);
        if (c >= 0x30 && c <= 0x3F) {
            if (intermediates) wellFormed = false;
            if (c > '9') digitsOnly = false;
        } else if (c >= 0x20 && c <= 0x2F) {
            // rxvt ends its Shift-modified keys with '$' (ESC [ 2 $).
            if (c == '$' && !intermediates && digitsOnly && i > from) return {SequenceScan::Complete, i + 1, true};
            intermediates = true;
        } else if (c >= 0x40 && c <= 0x7E) {
            return {SequenceScan::Complete, i + 1, wellFormed && !intermediates};
        } else {
            return {SequenceScan::Broken, i, false};  // a control or 8-bit byte cuts it off
        }
    }
    return {SequenceScan::Incomplete, in.size(), false};
}

}  // namespace

void InputDecoder::feed(std::string_view bytes, std::vector<TEvent>& out) {
    held_.append(bytes);
    std::size_t pos = 0;
    while (pos < held_.size()) {
        const Mode before = mode_;
        const std::size_t taken = parseOne(std::string_view(held_).substr(pos), out);
        // Nothing taken and nothing changed: the rest is incomplete.
        if (taken == 0 && mode_ == before) break;
        pos += taken;
    }
    held_.erase(0, pos);
}

int InputDecoder::timeoutMs() const {
    if (mode_ == Mode::Pasting) return PasteTimeoutMs;
    return held_.empty() && mode_ == Mode::Normal ? -1 : escapeTimeoutMs_;
}

void InputDecoder::timeoutElapsed(std::vector<TEvent>& out) {
    if (mode_ == Mode::Pasting) {
        held_.clear();  // part of a character or of the end marker: never completed
        endPaste(out);
        return;
    }
    mode_ = Mode::Normal;
    // Whatever is held is one incomplete item. Only Esc alone, or Esc with one
    // character that merely looked like a sequence start, means a key.
    std::string_view held = held_;
    while (held.starts_with("\x1B\x1B")) {
        EmitKey(out, AsciiKeyEvent(0x1B));
        held.remove_prefix(1);
    }
    if (held == "\x1B") {
        EmitKey(out, AsciiKeyEvent(0x1B));
    } else if (held.size() >= 2 && held[0] == Esc && (held[1] == 'X' || held[1] == '^')) {
        // No string after all: the key with Alt, and typed text after it.
        // That text came before the timeout too, so whatever of it is held
        // again is settled the same way.
        EmitKey(out, AltKeyEvent(AsciiKeyEvent(uint8_t(held[1]))));
        const std::string typed(held.substr(2));
        held_.clear();
        feed(typed, out);
        timeoutElapsed(out);
        return;
    } else if (held.size() == 2 && held[0] == Esc && (held[1] == '[' || held[1] == 'O' || held[1] == 'P')) {
        EmitKey(out, AltKeyEvent(AsciiKeyEvent(uint8_t(held[1]))));
    }
    held_.clear();
}

void InputDecoder::forgetPastes() { pastes_.clear(); }

std::size_t InputDecoder::parseOne(std::string_view in, std::vector<TEvent>& out) {
    switch (mode_) {
        case Mode::Pasting: return parsePasted(in, out);
        case Mode::SkippingString: return skipString(in);
        case Mode::SkippingSequence: return skipSequence(in);
        case Mode::Normal: break;
    }
    if (in[0] == Esc) return parseEscape(in, out);
    const TypedChar c = ReadTypedChar(in);
    if (c.key) {
        EmitKey(out, *c.key);
    } else if (c.outsideCp866) {
        // Typed, but no key of CP866 (é, «): a paste of that one character,
        // so that an editor keeps it.
        paste_.assign(in.substr(0, c.taken));
        endPaste(out);
    }
    return c.taken;
}

std::size_t InputDecoder::parsePasted(std::string_view in, std::vector<TEvent>& out) {
    std::size_t i = 0;
    while (i < in.size()) {
        if (paste_.size() > pasteLimit_) {
            pasteTooLong_ = true;
            std::string().swap(paste_);  // its memory back at once
        }
        const auto b = static_cast<unsigned char>(in[i]);
        if (b == Esc) {
            const std::string_view rest = in.substr(i);
            if (rest.starts_with(PasteEnd)) {
                endPaste(out);
                return i + PasteEnd.size();
            }
            if (PasteEnd.starts_with(rest)) return i;  // perhaps the end marker, cut short
            pasteAfterCr_ = false;
            ++i;  // an Esc inside pasted text is not a key
            continue;
        }
        const bool afterCr = pasteAfterCr_;
        pasteAfterCr_ = b == '\r';
        if (b == '\r' || b == '\n') {
            if (!(b == '\n' && afterCr)) paste_ += '\n';
            ++i;
        } else if (b < 0x80) {
            // Control characters other than Tab are never commands: dropped.
            if (b == '\t' || (b >= 0x20 && b != 0x7F)) paste_ += char(b);
            ++i;
        } else {
            const Utf8Char u = ReadUtf8(in.substr(i));
            if (u.taken == 0) {
                pasteAfterCr_ = afterCr;
                return i;
            }
            if (u.valid && u.cp >= 0xA0) paste_.append(in.substr(i, u.taken));
            i += u.taken;
        }
    }
    return i;
}

void InputDecoder::endPaste(std::vector<TEvent>& out) {
    mode_ = Mode::Normal;
    pasteAfterCr_ = false;
    const bool tooLong = pasteTooLong_ || paste_.size() > pasteLimit_;
    pasteTooLong_ = false;
    if (paste_.empty() && !tooLong) return;
    TEvent ev;
    ev.what = evPaste;
    if (tooLong) {
        std::string().swap(paste_);
        ev.paste.tooLong = true;
    } else {
        pastes_.push_back(std::move(paste_));
        paste_.clear();
        ev.paste.text = pastes_.back().data();
        ev.paste.length = pastes_.back().size();
    }
    out.push_back(ev);
}

std::size_t InputDecoder::skipString(std::string_view in) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == Bel) {
            mode_ = Mode::Normal;
            return i + 1;
        }
        if (in[i] == Esc) {
            if (i + 1 == in.size()) return i;  // perhaps the string terminator, ESC backslash
            mode_ = Mode::Normal;
            // Any other Esc ends the string and begins something of its own.
            return in[i + 1] == '\\' ? i + 2 : i;
        }
    }
    return in.size();
}

std::size_t InputDecoder::skipSequence(std::string_view in) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        const auto c = static_cast<unsigned char>(in[i]);
        if (c >= 0x20 && c <= 0x3F) continue;
        mode_ = Mode::Normal;
        return c >= 0x40 && c <= 0x7E ? i + 1 : i;
    }
    return in.size();
}

void InputDecoder::emitNamed(std::vector<TEvent>& out, TermKey key, int modifiers) {
    EmitKey(out, NamedKeyEvent(key, modifiers | (altPrefix_ ? ModAlt : 0)));
}

std::size_t InputDecoder::parseEscape(std::string_view in, std::vector<TEvent>& out) {
    if (in.size() < 2) return 0;
    switch (in[1]) {
        case '[': return parseCsi(in, out);
        case 'O': return parseSs3(in, out);
        case ']':  // OSC: a title or a reply to a query
        case '_':  // APC: kitty's graphics replies
            mode_ = Mode::SkippingString;
            return 2;
        case 'P':  // DCS replies start with a parameter; Alt+Shift+P with anything else
            if (in.size() < 3) return 0;
            if (in[2] >= 0x20 && in[2] <= 0x3F) {
                mode_ = Mode::SkippingString;
                return 2;
            }
            break;
        case 'X':  // SOS
        case '^':  // PM
            return parseSosOrPm(in, out);
        case Esc:
            // rxvt sends Alt with a function or cursor key as ESC and the key's sequence.
            if (in.size() < 3) return 0;
            if (in[2] == '[' || in[2] == 'O') {
                altPrefix_ = true;
                const std::size_t taken = parseEscape(in.substr(1), out);
                altPrefix_ = false;
                return taken == 0 ? 0 : taken + 1;
            }
            EmitKey(out, AsciiKeyEvent(0x1B));
            return 1;
        case '\t':  // the Linux console's Shift-Tab
            emitNamed(out, TermKey::BackTab, 0);
            return 2;
        default:
            break;
    }
    const TypedChar c = ReadTypedChar(in.substr(1));
    if (c.taken == 0) return 0;
    if (c.key) EmitKey(out, AltKeyEvent(*c.key));
    return 1 + c.taken;
}

// A string a terminal sends in one piece, up to BEL or ESC backslash, is
// swallowed. The same two bytes are also Alt+Shift+X and Alt+^: an Esc of
// anything else, or the timeout, tells that they were typed.
std::size_t InputDecoder::parseSosOrPm(std::string_view in, std::vector<TEvent>& out) {
    for (std::size_t i = 2; i < in.size(); ++i) {
        if (in[i] == Bel) return i + 1;
        if (in[i] == Esc) {
            if (i + 1 == in.size()) return 0;
            if (in[i + 1] == '\\') return i + 2;
            EmitKey(out, AltKeyEvent(AsciiKeyEvent(uint8_t(in[1]))));
            return 2;
        }
        if (i >= MaxString) {  // too long to hold: skipped to its end as it comes
            mode_ = Mode::SkippingString;
            return i;
        }
    }
    return 0;
}

std::size_t InputDecoder::parseCsi(std::string_view in, std::vector<TEvent>& out) {
    if (in.size() < 3) return 0;
    if (in[2] == '[') {  // the Linux console's F1-F5: ESC [ [ A ... E
        if (in.size() < 4) return 0;
        const char k = in[3];
        if (k >= 'A' && k <= 'E') emitNamed(out, TermKey(int(TermKey::F1) + (k - 'A')), 0);
        return k >= 0x20 && k < 0x7F ? 4 : 3;
    }
    if (in[2] == 'M') {  // X10 mouse: three raw bytes follow
        if (in.size() < 6) return 0;
        if (auto ev = mouse_.x10(uint8_t(in[3]), uint8_t(in[4]), uint8_t(in[5]))) out.push_back(*ev);
        return 6;
    }
    const SequenceScan scan = ScanSequence(in, 2);
    switch (scan.status) {
        case SequenceScan::Incomplete: return 0;
        case SequenceScan::TooLong: mode_ = Mode::SkippingSequence; break;
        case SequenceScan::Broken: break;
        case SequenceScan::Complete:
            if (scan.wellFormed) interpretCsi(in.substr(2, scan.end - 3), in[scan.end - 1], out);
            break;
    }
    return scan.end;
}

void InputDecoder::interpretCsi(std::string_view params, char final, std::vector<TEvent>& out) {
    if (params.starts_with('<')) {
        const auto n = Numbers(params.substr(1));
        if ((final == 'M' || final == 'm') && n && n->size() == 3) {
            if (auto ev = mouse_.sgr((*n)[0], (*n)[1], (*n)[2], final == 'm')) out.push_back(*ev);
        }
        return;
    }
    const auto parsed = Numbers(params);
    if (!parsed) return;  // private replies (?, >, =) and anything else that is not a key
    const std::vector<int>& n = *parsed;
    const int mods = n.size() > 1 ? Modifiers(n[1]) : 0;
    const int alt = altPrefix_ ? ModAlt : 0;
    auto tilde = [&](int extra) {
        if (auto k = TildeKey(n[0])) emitNamed(out, k->key, k->modifiers | extra);
    };
    // A cursor position report has the form of a modified F3 (CSI 1;3R is
    // both Alt+F3 and "row 1, column 3"). This program never asks for one,
    // so only a stray report from row 1 can be mistaken; any other is dropped.
    if (final == 'R' && n.size() >= 2 && (n[0] != 1 || n[1] < 2 || n[1] > 16)) return;
    switch (final) {
        case '~':
            if (n[0] == 200) {
                mode_ = Mode::Pasting;
            } else if (n[0] == 27 && n.size() == 3) {  // xterm's modifyOtherKeys
                EmitKey(out, CodePointKeyEvent(char32_t(n[2]), mods | alt));
            } else {
                tilde(mods);
            }
            return;
        case '$': tilde(ModShift); return;  // rxvt's modifier suffixes
        case '^': tilde(ModCtrl); return;
        case '@': tilde(ModCtrl | ModShift); return;
        case 'u': EmitKey(out, CodePointKeyEvent(char32_t(n[0]), mods | alt)); return;  // kitty
        case 'Z': emitNamed(out, TermKey::BackTab, 0); return;
        default: break;
    }
    if (auto key = LetterKey(final)) {
        emitNamed(out, *key, mods);
    } else if (auto arrow = RxvtArrow(final); arrow && params.empty()) {
        emitNamed(out, *arrow, ModShift);
    }
}

std::size_t InputDecoder::parseSs3(std::string_view in, std::vector<TEvent>& out) {
    const SequenceScan scan = ScanSequence(in, 2);
    if (scan.status == SequenceScan::Incomplete) return 0;
    if (scan.status == SequenceScan::TooLong) mode_ = Mode::SkippingSequence;
    if (scan.status != SequenceScan::Complete || !scan.wellFormed) return scan.end;
    const auto n = Numbers(in.substr(2, scan.end - 3));
    if (!n) return scan.end;
    // ESC O 2 P and ESC O 1 ; 2 P both occur for Shift-F1.
    const int mods = Modifiers(n->size() > 1 ? (*n)[1] : (*n)[0]);
    const char final = in[scan.end - 1];
    if (auto key = LetterKey(final)) {
        emitNamed(out, *key, mods);
    } else if (auto arrow = RxvtArrow(final)) {
        emitNamed(out, *arrow, ModCtrl);
    } else if (final == 'M') {
        emitNamed(out, TermKey::KeypadEnter, mods);
    } else if (final == 'k') {
        EmitKey(out, {kbGrayPlus, 0});
    } else if (final == 'm') {
        EmitKey(out, {kbGrayMinus, 0});
    } else if (auto keypadKey = KeypadKey(final)) {
        emitNamed(out, *keypadKey, mods);
    } else if (final == 'j' || final == 'l' || final == 'o') {  // the keypad's * , /
        constexpr std::string_view keypad = "*+,-./";
        EmitKey(out, AsciiKeyEvent(uint8_t(keypad[std::size_t(final - 'j')])));
    }
    return scan.end;
}

int EscapeTimeoutFromSetting(std::optional<std::string_view> escdelay) {
    if (!escdelay || escdelay->empty()) return InputDecoder::DefaultEscapeTimeoutMs;
    int ms = 0;
    for (const char c : *escdelay) {
        if (c < '0' || c > '9') return InputDecoder::DefaultEscapeTimeoutMs;
        ms = std::min(ms * 10 + (c - '0'), InputDecoder::MaxEscapeTimeoutMs);
    }
    return ms;
}

}  // namespace tv
