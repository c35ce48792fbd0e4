#include "tv/system/os/signal_pipe.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace tv {

namespace {

volatile sig_atomic_t target = -1;  // the write end that Notify() uses

}  // namespace

bool SignalPipe::Open() {
    int fds[2];
    if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    read_ = fds[0];
    write_ = fds[1];
    target = write_;
    return true;
}

SignalPipe::~SignalPipe() {
    if (write_ < 0) return;
    // Cleared first: a later handler must not write to whatever reuses the number.
    if (target == write_) target = -1;
    close(read_);
    close(write_);
}

std::string SignalPipe::Drain() {
    std::string bytes;
    char chunk[64];
    for (ssize_t n; (n = read(read_, chunk, sizeof chunk)) > 0;) bytes.append(chunk, std::size_t(n));
    return bytes;
}

void SignalPipe::Notify(char byte) {
    const int fd = target;
    if (fd < 0) return;
    const int saved = errno;
    if (write(fd, &byte, 1) < 0) {
        // full: a wake-up is waiting already
    }
    errno = saved;
}

}  // namespace tv
