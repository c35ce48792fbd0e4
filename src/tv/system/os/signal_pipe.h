// Signal handlers that only wake a poll loop, which then does the work: a
// handler writes one byte, naming what came, to a non-blocking pipe whose
// read end the loop polls and drains.
#pragma once

#include <string>

namespace tv {

class SignalPipe {
public:
    SignalPipe() = default;
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Makes the pipe, the one Notify() writes to from now on (the newest
    // open one). False, with errno set, when it could not be made.
    bool Open();
    int ReadFd() const { return read_; }  // readable while bytes wait
    // The bytes written since the last call, taken without waiting.
    std::string Drain();

    // For a signal handler (async-signal-safe, errno kept): one byte to the
    // open pipe. Nothing when none is open, nor when it is full: a wake-up
    // is waiting then anyway.
    static void Notify(char byte);

private:
    int read_ = -1;
    int write_ = -1;
};

}  // namespace tv
