// An idle program sleeps: it wakes for the clock's next second while the
// clock can be seen, and not at all while a zoomed window covers it.
#include "help_screen.h"

namespace screen_test {
namespace {

using namespace tv;

class IdleWait : public HelpScreen {};

TEST_F(IdleWait, UntilTheClocksNextSecondWhileItShows) {
    std::vector<int> waits;
    Start().advance(250).run([&] { waits.push_back(App().IdleWaitMs()); });
    Driver().advance(600).run([&] { waits.push_back(App().IdleWaitMs()); });
    Run();
    EXPECT_EQ(waits, (std::vector<int>{750, 150}));
}

TEST_F(IdleWait, NotAtAllWhileAZoomedHelpWindowCoversTheClock) {
    WriteStandardReference();
    std::vector<int> waits;
    Start().key(kbF1).run([&] { waits.push_back(App().IdleWaitMs()); });
    Driver().key(kbF5).run([&] { waits.push_back(App().IdleWaitMs()); });
    Driver().key(kbEsc).run([&] { waits.push_back(App().IdleWaitMs()); });
    Run();
    ASSERT_EQ(waits.size(), 3u);
    EXPECT_GT(waits[0], 0);   // the window in the middle leaves the clock in sight
    EXPECT_EQ(waits[1], -1);  // zoomed over the whole screen
    EXPECT_GT(waits[2], 0);   // closed again
}

}  // namespace
}  // namespace screen_test
