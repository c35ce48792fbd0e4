#include "tv/system/os/signal_pipe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include "tv/system/os/signal_handlers.h"

namespace tv {
namespace {

void OnFirst(int) { SignalPipe::Notify('a'); }
void OnSecond(int) { SignalPipe::Notify('b'); }

bool Readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

// SIGUSR1 and SIGUSR2 handled for one test, as they were before afterwards.
class SignalPipeTest : public ::testing::Test {
protected:
    void SetUp() override {
        signals::Install(SIGUSR1, OnFirst, 0, &old1_);
        signals::Install(SIGUSR2, OnSecond, 0, &old2_);
    }
    void TearDown() override {
        sigaction(SIGUSR1, &old1_, nullptr);
        sigaction(SIGUSR2, &old2_, nullptr);
    }
    struct sigaction old1_ {}, old2_ {};
};

TEST_F(SignalPipeTest, EachSignalLeavesItsByteInOrderUntilDrained) {
    SignalPipe pipe;
    ASSERT_TRUE(pipe.Open());
    EXPECT_FALSE(Readable(pipe.ReadFd()));
    raise(SIGUSR1);
    raise(SIGUSR2);
    raise(SIGUSR1);
    EXPECT_TRUE(Readable(pipe.ReadFd()));
    EXPECT_EQ(pipe.Drain(), "aba");
    EXPECT_FALSE(Readable(pipe.ReadFd()));
    EXPECT_EQ(pipe.Drain(), "");  // returns at once when nothing waits
}

TEST_F(SignalPipeTest, AFullPipeNeitherBlocksNorChangesErrno) {
    SignalPipe pipe;
    ASSERT_TRUE(pipe.Open());
    const int capacity = fcntl(pipe.ReadFd(), F_GETPIPE_SZ);
    ASSERT_GT(capacity, 0);
    // More than the pipe holds: a blocking write would hang here.
    for (int i = 0; i < capacity + 16; ++i) SignalPipe::Notify('x');
    errno = EDOM;
    raise(SIGUSR1);
    EXPECT_EQ(errno, EDOM);
    EXPECT_EQ(pipe.Drain(), std::string(std::size_t(capacity), 'x'));  // no room was left for the 'a'
    raise(SIGUSR2);
    EXPECT_EQ(pipe.Drain(), "b");
}

TEST_F(SignalPipeTest, AfterThePipeClosesNothingIsWrittenToADescriptorThatReusesItsNumber) {
    auto closed = std::make_unique<SignalPipe>();
    ASSERT_TRUE(closed->Open());
    closed.reset();
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);  // takes the lowest free numbers, the closed pipe's
    raise(SIGUSR1);
    EXPECT_FALSE(Readable(fds[0]));
    close(fds[0]);
    close(fds[1]);
}

}  // namespace
}  // namespace tv
