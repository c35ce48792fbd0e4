// Bytes as they arrive from a terminal -> the framework's key and mouse
// events. No I/O: the driver feeds what it read and, when nothing more has
// come for EscapeTimeoutMs, calls timeoutElapsed() so that a lone Esc (or a
// sequence cut short) is resolved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tv/system/mouse_report.h"
#include "tv/system/types.h"

namespace tv {

class InputDecoder {
public:
    // How long a partial sequence may wait for the rest of it. A terminal
    // sends a whole sequence in one write; a person cannot type Esc and the
    // next key this close together.
    static constexpr int EscapeTimeoutMs = 25;

    void feed(std::string_view bytes, std::vector<TEvent>& out);
    void timeoutElapsed(std::vector<TEvent>& out);

    // True while bytes wait for the rest of a sequence (the driver then polls
    // with EscapeTimeoutMs at most).
    bool holding() const { return !held_.empty(); }
    bool pasting() const { return pasting_; }

private:
    // Each parser looks at the start of `in`; it returns the number of bytes
    // it took, or 0 when `in` is the beginning of something not yet complete.
    std::size_t parseOne(std::string_view in, std::vector<TEvent>& out);
    std::size_t parsePasted(std::string_view in, std::vector<TEvent>& out);
    std::size_t parseEscape(std::string_view in, std::vector<TEvent>& out);
    std::size_t parseCsi(std::string_view in, std::vector<TEvent>& out);
    std::size_t parseSs3(std::string_view in, std::vector<TEvent>& out);
    void interpretCsi(std::string_view params, char final, std::vector<TEvent>& out);

    std::string held_;
    bool pasting_ = false;
    bool pastedCr_ = false;  // a CR LF pair in pasted text is one line end
    bool skippingJunk_ = false;  // the rest of an overlong sequence is still coming
    MouseReportReader mouse_;
};

}  // namespace tv
