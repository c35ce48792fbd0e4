#include "terminal_input.h"

#include <cstddef>

namespace vwr {
namespace {

constexpr char Esc = '\x1b';

struct Token {
    enum Kind {
        Key,         // a typed character or a key's sequence
        Csi,         // ESC [ parameters final
        String,      // ESC _ / ESC P / ESC ] ... up to the string terminator
        MouseX10,    // ESC [ M and three bytes
        Incomplete,  // the bytes end inside a sequence
    } kind;
    std::string_view body;  // Csi: the parameters; String: the contents
    char introducer = 0;    // String: '_', 'P', ']', 'X' or '^'
    char final = 0;         // Csi: the final byte; MouseX10: the button byte
};

// The token at `bytes`, and how many bytes it took.
Token NextToken(std::string_view bytes, std::size_t& length) {
    if (bytes[0] != Esc) {
        length = 1;
        return {Token::Key, {}};
    }
    if (bytes.size() < 2) return {Token::Incomplete, {}};
    const char second = bytes[1];
    if (second == '[') {
        std::size_t i = 2;
        while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F) ++i;
        if (i == bytes.size()) return {Token::Incomplete, {}};
        const char final = bytes[i];
        if (final == 'M' && i == 2) {  // X10 mouse: three raw bytes follow
            if (bytes.size() < 6) return {Token::Incomplete, {}};
            length = 6;
            return {Token::MouseX10, {}, 0, bytes[3]};
        }
        length = i + 1;
        return {Token::Csi, bytes.substr(2, i - 2), 0, final};
    }
    if (second == '_' || second == 'P' || second == ']' || second == 'X' || second == '^') {
        for (std::size_t i = 2; i < bytes.size(); ++i) {
            if (bytes[i] == '\a') {
                length = i + 1;
                return {Token::String, bytes.substr(2, i - 2), second};
            }
            if (bytes[i] == Esc && i + 1 < bytes.size() && bytes[i + 1] == '\\') {
                length = i + 2;
                return {Token::String, bytes.substr(2, i - 2), second};
            }
        }
        return {Token::Incomplete, {}};
    }
    if (second == 'O') {  // SS3: F1-F4 and cursor keys in application mode
        if (bytes.size() < 3) return {Token::Incomplete, {}};
        length = 3;
        return {Token::Key, {}};
    }
    length = 2;  // Alt and a key
    return {Token::Key, {}};
}

bool IsDeviceAttributes(const Token& t) {
    return t.kind == Token::Csi && t.final == 'c' && !t.body.empty() && t.body[0] == '?';
}

bool HasParameter(std::string_view list, std::string_view wanted) {
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        if (list.substr(0, end) == wanted) return true;
        if (end == std::string_view::npos) break;
        list.remove_prefix(end + 1);
    }
    return false;
}

// An SGR report "<b;x;y" with final M (press or motion) or m (release).
bool IsClick(const Token& t) {
    if (t.kind == Token::MouseX10) {
        const int b = static_cast<unsigned char>(t.final) - 32;
        return (b & 96) == 0 && (b & 3) != 3;
    }
    if (t.kind != Token::Csi || t.body.empty() || t.body[0] != '<') return false;
    if (t.final != 'M') return false;
    int b = 0;
    for (std::size_t i = 1; i < t.body.size() && t.body[i] >= '0' && t.body[i] <= '9'; ++i)
        b = b * 10 + (t.body[i] - '0');
    return (b & 96) == 0;  // neither motion (32) nor the wheel (64)
}

bool IsMouseReport(const Token& t) {
    return t.kind == Token::MouseX10 ||
           (t.kind == Token::Csi && !t.body.empty() && t.body[0] == '<' && (t.final == 'M' || t.final == 'm'));
}

}  // namespace

std::string_view QuestionForTerminal() { return "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c"; }

std::optional<QueryReplies> ParseQueryReplies(std::string_view bytes) {
    QueryReplies replies;
    while (!bytes.empty()) {
        std::size_t length = 0;
        const Token t = NextToken(bytes, length);
        if (t.kind == Token::Incomplete) return std::nullopt;
        if (t.kind == Token::String && t.introducer == '_' && !t.body.empty() && t.body[0] == 'G')
            replies.kittyGraphics = t.body.find(";OK") != std::string_view::npos;
        if (IsDeviceAttributes(t)) {
            replies.answered = true;
            replies.sixel = HasParameter(t.body.substr(1), "4");
            return replies;
        }
        bytes.remove_prefix(length);
    }
    return std::nullopt;
}

InputMeaning ClassifyInput(std::string_view bytes, bool final) {
    while (!bytes.empty()) {
        std::size_t length = 0;
        const Token t = NextToken(bytes, length);
        if (t.kind == Token::Incomplete) return final ? InputMeaning::Action : InputMeaning::Incomplete;
        if (IsClick(t)) return InputMeaning::Action;
        const bool reply = IsDeviceAttributes(t) || t.kind == Token::String || IsMouseReport(t);
        if (!reply) return InputMeaning::Action;
        bytes.remove_prefix(length);
    }
    return InputMeaning::Nothing;
}

}  // namespace vwr
