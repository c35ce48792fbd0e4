/*
 * Maps codesets to their display labels and finds a codeset from a loosely spelled name.
 */
#include "tv/model/text_encoding.h"

#include <string>

namespace tv {

std::string_view EncodingLabel(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8: return "UTF-8";
        case TextEncoding::Cp866: return "866";
        case TextEncoding::Koi8r: return "KOI8-R";
        case TextEncoding::Cp1251: return "1251";
        case TextEncoding::Iso88595: return "8859-5";
    }
    // Reached only for a value outside the enumerators.
    return "UTF-8";
}

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
    // Case and punctuation aside: "KOI8-R", "koi8r" and "KOI8_R" are one name.
    std::string key;
    // "Windows-1251" becomes "windows1251" here. Only ASCII letters are folded, independent of the
    // locale.
    for (char c : name)
        if (c != '-' && c != '_' && c != ' ') key += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    struct Known {
        std::string_view key;
        TextEncoding encoding;
    };
    // Keys must be lower case without '-', '_' or spaces, since they are compared with the reduced
    // name; a key spelled otherwise could never match.
    static constexpr Known known[] = {
        {"utf8", TextEncoding::Utf8},         {"cp866", TextEncoding::Cp866},   {"ibm866", TextEncoding::Cp866},
        {"866", TextEncoding::Cp866},         {"koi8r", TextEncoding::Koi8r},   {"cp1251", TextEncoding::Cp1251},
        {"windows1251", TextEncoding::Cp1251}, {"1251", TextEncoding::Cp1251},  {"iso88595", TextEncoding::Iso88595},
        {"88595", TextEncoding::Iso88595},
    };
    for (const Known& k : known)
        if (k.key == key) return k.encoding;
    return std::nullopt;
}

}  // namespace tv
