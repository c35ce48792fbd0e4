/*
 * Derives raw mode from the settings saved by Capture(), which must succeed first; Enter() and
 * Leave() both start from that copy, not from the current state.
 */
#include "tv/system/os/raw_mode.h"

namespace tv {

bool RawMode::Capture(int fd) {
    if (tcgetattr(fd, &original_) != 0) return false;
    fd_ = fd;
    return true;
}

void RawMode::Enter(int when) const {
    termios t = original_;
    t.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    t.c_oflag &= ~tcflag_t(OPOST);
    t.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~tcflag_t(CSIZE | PARENB);
    t.c_cflag |= CS8;
    // read() waits for one byte, without a timer.
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd_, when, &t);
}

void RawMode::Leave(int when) const { tcsetattr(fd_, when, &original_); }

}  // namespace tv
