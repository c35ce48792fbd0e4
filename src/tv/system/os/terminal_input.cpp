/*
 * Turns the bytes of a descriptor into events, one for each call. poll() first hands out what
 * pending_ holds, then waits on the input and the wake descriptor; readWaiting() feeds what
 * arrived to the decoder, which fills pending_ again. While the decoder holds an unfinished
 * sequence, a wait of zero must first find nothing more before its timer starts in idleSince_. The
 * end of input only sets closed_, so that pending events and held bytes come out before Closed is
 * returned.
 */
#include "tv/system/os/terminal_input.h"

#include <algorithm>
#include <cerrno>
#include <string_view>

#include <poll.h>
#include <unistd.h>

#include "tv/system/os/os_memory.h"

namespace tv {

TerminalInput::TerminalInput(int inFd, int wakeFd, std::function<uint64_t()> clock, const TerminalCharset* charset,
                             int escapeTimeoutMs)
    : inFd_(inFd),
      wakeFd_(wakeFd),
      clock_(std::move(clock)),
      charset_(charset),
      decoder_(escapeTimeoutMs, std::size_t(MemoryForOnePaste())) {}

TerminalInput::Status TerminalInput::poll(TEvent& event, int timeoutMs) {
    const uint64_t start = clock_();
    for (;;) {
        if (next_ < pending_.size()) {
            event = pending_[next_++];
            return Status::Event;
        }
        // Everything handed out has been dealt with: its pasted texts may go.
        pending_.clear();
        next_ = 0;
        decoder_.forgetPastes();

        const uint64_t now = clock_();
        const int decoderWait = decoder_.timeoutMs();
        if (decoderWait >= 0 && closed_) {
            decoder_.timeoutElapsed(pending_);  // nothing more can come
            continue;
        }
        if (closed_) return Status::Closed;
        int wait = -1;
        // Reckoned from the start of the call, so that further rounds of the loop do not lengthen
        // the wait: with timeoutMs 100 and 30 ms gone, 70 are left.
        if (timeoutMs >= 0) wait = int(std::max<int64_t>(0, int64_t(timeoutMs) - int64_t(now - start)));
        if (decoderWait >= 0) {
            // Until nothing more has been found waiting, the timer has not started.
            const int left = idleSince_ ? int(std::max<int64_t>(0, int64_t(*idleSince_ + uint64_t(decoderWait)) -
                                                                       int64_t(now)))
                                        : 0;
            wait = wait < 0 ? left : std::min(wait, left);
        }
        pollfd fds[2] = {{inFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
        const int ready = ::poll(fds, 2, wait);
        if (ready < 0 && errno != EINTR) return Status::Timeout;
        // Input goes before a wake. The wake descriptor is not read here, so a wake that came
        // together with input is still seen in a later round.
        if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL))) {
            readWaiting();
            continue;
        }
        if (ready > 0 && (fds[1].revents & POLLIN)) return Status::Wake;
        if (ready < 0) continue;  // a signal: look again

        // Nothing came during the wait.
        const uint64_t after = clock_();
        if (decoderWait >= 0) {
            if (!idleSince_) {
                idleSince_ = after;
                continue;
            }
            if (after - *idleSince_ >= uint64_t(decoderWait)) {
                idleSince_.reset();
                decoder_.timeoutElapsed(pending_);
                continue;
            }
        }
        // Checked only after a wait, so a timeoutMs of 0 still looks at the input once.
        if (timeoutMs >= 0 && after - start >= uint64_t(timeoutMs)) return Status::Timeout;
    }
}

void TerminalInput::readWaiting() {
    char buf[16384];
    const ssize_t n = read(inFd_, buf, sizeof buf);
    if (n > 0) {
        idleSince_.reset();
        const std::string_view bytes(buf, std::size_t(n));
        if (charset_ == nullptr || charset_->utf8) decoder_.feed(bytes, pending_);
        else decoder_.feed(InputToUtf8(*charset_, bytes), pending_);
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        closed_ = true;  // the terminal is gone
    }
}

}  // namespace tv
