// Decoded events as short readable text, so that a test compares whole
// sequences of events and a failure shows what came instead.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "tv/system/core/input_decoder.h"

namespace tv::testing {

inline std::string EventText(const TEvent& e) {
    char buf[64];
    if (e.what == evKeyDown) {
        std::snprintf(buf, sizeof buf, "key %04X/%04X", e.keyDown.keyCode, e.keyDown.controlKeyState);
    } else if (e.what == evPaste) {
        if (e.paste.tooLong) return "paste too long";
        return "paste \"" + std::string(e.paste.view()) + "\"";
    } else {
        std::snprintf(buf, sizeof buf, "mouse %X %d,%d b%X w%X s%X", e.what, e.mouse.where.X, e.mouse.where.Y,
                      e.mouse.buttons, e.mouse.wheel, e.mouse.controlKeyState);
    }
    return buf;
}

inline std::string EventsText(const std::vector<TEvent>& events) {
    std::string s;
    for (const TEvent& e : events) s += (s.empty() ? "" : ", ") + EventText(e);
    return s;
}

inline std::string Key(uint16_t code, uint16_t state = 0) { return EventText({evKeyDown, {}, {code, state}}); }

inline std::string Hex(std::string_view bytes) {
    std::string s;
    char buf[4];
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        s += buf;
    }
    return s;
}

// The bytes fed in pieces cut at the given offsets, then the timeout if asked.
inline std::string DecodeInPieces(std::string_view bytes, const std::vector<std::size_t>& cuts,
                                  bool thenTimeout = false) {
    InputDecoder d;
    std::vector<TEvent> out;
    std::size_t from = 0;
    for (std::size_t cut : cuts) {
        d.feed(bytes.substr(from, cut - from), out);
        from = cut;
    }
    d.feed(bytes.substr(from), out);
    if (thenTimeout) d.timeoutElapsed(out);
    return EventsText(out);
}

}  // namespace tv::testing
