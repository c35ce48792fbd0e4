// Bytes as they arrive from a terminal -> the framework's key, mouse and
// paste events. No I/O: the driver feeds what it read, in pieces of any size
// (the events never depend on where the pieces were cut), and calls
// timeoutElapsed() once nothing more has come for timeoutMs().
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tv/system/core/key_map.h"
#include "tv/system/core/mouse_report.h"
#include "tv/system/core/types.h"

namespace tv {

class InputDecoder {
public:
    // How long a partial sequence (or character) may wait for the rest of
    // it, unless told otherwise. A terminal sends a whole sequence in one
    // write; a person cannot type Esc and the next key this close together.
    static constexpr int DefaultEscapeTimeoutMs = 25;
    // The longest wait ESCDELAY may ask for.
    static constexpr int MaxEscapeTimeoutMs = 10000;
    // A paste whose end marker never comes is taken as ended after this long
    // without bytes.
    static constexpr int PasteTimeoutMs = 1000;

    // A slow link (ssh, a serial line) may need a longer wait. A paste of
    // more than `pasteLimit` bytes is not held: it becomes one evPaste event
    // marked tooLong.
    explicit InputDecoder(int escapeTimeoutMs = DefaultEscapeTimeoutMs, std::size_t pasteLimit = SIZE_MAX)
        : escapeTimeoutMs_(escapeTimeoutMs), pasteLimit_(pasteLimit) {}

    // Appends the events the bytes complete. The text of an evPaste event
    // belongs to the decoder and stays valid until forgetPastes().
    void feed(std::string_view bytes, std::vector<TEvent>& out);
    void forgetPastes();
    // How long the driver may wait for more bytes before timeoutElapsed();
    // -1 when nothing waits for more.
    int timeoutMs() const;
    void timeoutElapsed(std::vector<TEvent>& out);
    bool pasting() const { return mode_ == Mode::Pasting; }

private:
    enum class Mode {
        Normal,
        Pasting,
        SkippingString,    // OSC, DCS or APC: up to BEL or ESC backslash
        SkippingSequence,  // the rest of a control sequence too long to be real
    };

    // Each parser looks at the start of `in`; it returns the number of bytes
    // it took, or 0 when `in` is the beginning of something not yet complete.
    std::size_t parseOne(std::string_view in, std::vector<TEvent>& out);
    std::size_t parsePasted(std::string_view in, std::vector<TEvent>& out);
    std::size_t skipString(std::string_view in);
    std::size_t skipSequence(std::string_view in);
    std::size_t parseEscape(std::string_view in, std::vector<TEvent>& out);
    std::size_t parseSosOrPm(std::string_view in, std::vector<TEvent>& out);
    std::size_t parseCsi(std::string_view in, std::vector<TEvent>& out);
    std::size_t parseSs3(std::string_view in, std::vector<TEvent>& out);
    void interpretCsi(std::string_view params, char final, std::vector<TEvent>& out);
    void emitNamed(std::vector<TEvent>& out, TermKey key, int modifiers);
    void endPaste(std::vector<TEvent>& out);

    int escapeTimeoutMs_;
    std::string held_;
    Mode mode_ = Mode::Normal;
    bool altPrefix_ = false;  // parsing the sequence after ESC ESC: Alt is held
    std::string paste_;       // the paste so far, UTF-8 with "\n" line ends
    bool pasteAfterCr_ = false;  // a CR LF pair in pasted text is one line end
    std::size_t pasteLimit_;
    bool pasteTooLong_ = false;  // the paste so far was dropped
    std::deque<std::string> pastes_;  // texts of the events of the last call
    MouseReportReader mouse_;
};

// The escape timeout that the ESCDELAY environment variable asks for
// (milliseconds, as curses programs take it): the default when it is unset
// or no number, bounded by MaxEscapeTimeoutMs.
int EscapeTimeoutFromSetting(std::optional<std::string_view> escdelay);

}  // namespace tv
