// The terminal's input side: reads the bytes waiting on a descriptor and
// hands out the events InputDecoder makes of them. Everything already waiting
// is read before a timeout may decide what held bytes mean, and the escape
// and paste timeouts count from the moment nothing more was waiting, never
// from the last read (a slow event handler in between cuts no sequence).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "tv/system/core/input_decoder.h"
#include "tv/system/core/types.h"
#include "tv/system/os/terminal_charset.h"

namespace tv {

class TerminalInput {
public:
    // Closed: the input has ended or failed, and every event it gave is out.
    enum class Status { Event, Timeout, Wake, Closed };

    // `wakeFd` (-1: none) ends a wait when it becomes readable; it is not read
    // here. `clock` gives monotonic milliseconds. Typed bytes are in
    // `charset` (null: UTF-8), which must outlive this. The rest of a
    // sequence or character is waited for `escapeTimeoutMs`.
    TerminalInput(int inFd, int wakeFd, std::function<uint64_t()> clock, const TerminalCharset* charset = nullptr,
                  int escapeTimeoutMs = InputDecoder::DefaultEscapeTimeoutMs);

    // Waits at most timeoutMs (-1: without limit) for the next event. The text
    // of a paste stays valid until the next call.
    Status poll(TEvent& event, int timeoutMs);

private:
    void readWaiting();

    int inFd_;
    int wakeFd_;
    std::function<uint64_t()> clock_;
    const TerminalCharset* charset_;
    InputDecoder decoder_;
    std::vector<TEvent> pending_;
    std::size_t next_ = 0;
    std::optional<uint64_t> idleSince_;  // when held bytes were first found with nothing more waiting
    bool closed_ = false;                // end of input, or the terminal is gone
};

}  // namespace tv
