// A terminal's settings as they were found, and raw mode made of them: each
// byte as typed (no line editing, echo, signal keys or flow control), eight
// bits, and output as written (a line feed only goes down).
#pragma once

#include <termios.h>

namespace tv {

class RawMode {
public:
    // Keeps fd's settings as they are now; false when fd is no terminal.
    bool Capture(int fd);
    const termios& Original() const { return original_; }

    // `when` as tcsetattr() takes it: TCSANOW, TCSADRAIN (after the output
    // written so far), TCSAFLUSH (that, and typed-ahead input dropped).
    void Enter(int when) const;
    void Leave(int when) const;  // the settings as found

private:
    int fd_ = -1;
    termios original_{};
};

}  // namespace tv
