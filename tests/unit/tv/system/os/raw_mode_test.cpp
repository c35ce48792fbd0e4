#include "tv/system/os/raw_mode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tv {
namespace {

// A pseudo-terminal: the test types at the master and reads what the
// program side (the slave) writes.
class RawModeTest : public ::testing::Test {
protected:
    void SetUp() override {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) GTEST_SKIP() << "no pseudo-terminal";
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        ASSERT_GE(slave_, 0);
    }
    void TearDown() override {
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }
    // Reads fd until `count` bytes came; a bound on the wait keeps a fault
    // from hanging the test.
    static std::string ReadBytes(int fd, std::size_t count) {
        std::string got;
        while (got.size() < count) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10000) != 1) break;
            char c[64];
            const ssize_t n = read(fd, c, std::min(sizeof c, count - got.size()));
            if (n <= 0) break;
            got.append(c, std::size_t(n));
        }
        return got;
    }
    static void Write(int fd, std::string_view bytes) {
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    int master_ = -1;
    int slave_ = -1;
};

TEST_F(RawModeTest, BytesComeAsTypedWithoutEchoAndGoOutAsWritten) {
    RawMode mode;
    ASSERT_TRUE(mode.Capture(slave_));
    mode.Enter(TCSANOW);
    // Return, Ctrl-C, Ctrl-Z, Ctrl-S, Ctrl-V and a byte with the high bit:
    // none edited, turned into a signal or held.
    const std::string typed = "a\r\x03\x1a\x13\x16\xe9\n";
    Write(master_, typed);
    EXPECT_EQ(ReadBytes(slave_, typed.size()), typed);
    // The echo, had there been one, would come before this.
    Write(slave_, "x\n");
    EXPECT_EQ(ReadBytes(master_, 2), "x\n");
}

TEST_F(RawModeTest, LeavingGivesBackTheSettingsAsFound) {
    RawMode mode;
    ASSERT_TRUE(mode.Capture(slave_));
    termios found{};
    ASSERT_EQ(tcgetattr(slave_, &found), 0);
    for (const int when : {TCSANOW, TCSADRAIN, TCSAFLUSH}) {
        mode.Enter(when);
        mode.Leave(when);
        termios now{};
        ASSERT_EQ(tcgetattr(slave_, &now), 0);
        EXPECT_EQ(now.c_iflag, found.c_iflag) << when;
        EXPECT_EQ(now.c_oflag, found.c_oflag) << when;
        EXPECT_EQ(now.c_cflag, found.c_cflag) << when;
        EXPECT_EQ(now.c_lflag, found.c_lflag) << when;
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(now.c_cc), NCCS),
                  std::string(reinterpret_cast<const char*>(found.c_cc), NCCS))
            << when;
    }
    // Back in line mode: a line typed comes back echoed.
    Write(master_, "ok\n");
    EXPECT_EQ(ReadBytes(master_, 4), "ok\r\n");
}

TEST_F(RawModeTest, NoTerminalNoCapture) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    RawMode mode;
    EXPECT_FALSE(mode.Capture(fds[0]));
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
}  // namespace tv
