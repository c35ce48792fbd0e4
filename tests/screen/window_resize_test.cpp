// Windows on the desktop while the terminal changes size under them.
#include "app_screen.h"
#include "tv/window.h"

namespace screen_test {
namespace {

using namespace tv;

TEST_F(AppScreen, AWindowComesBackFromAOneByOneScreenAlsoInItsKeyboardResizeMode) {
    TWindow* window = nullptr;
    Start().resize({1, 1}).resize({80, 25}).run([&] {
        EXPECT_EQ(window->GetBounds(), TRect(10, 3, 40, 12));
        EXPECT_EQ(Text(10, 4, 3), "╔═[");
    });
    Driver().key(kbCtrlF5).resize({1, 1}).resize({80, 25}).run([&] {
        EXPECT_EQ(window->GetBounds(), TRect(10, 3, 40, 12));
    });
    // The mode goes on where it was: the arrows move the window.
    Driver().key(kbRight).key(kbDown).key(kbEnter).run([&] {
        EXPECT_EQ(window->GetBounds(), TRect(11, 4, 41, 13));
        EXPECT_EQ(Text(11, 5, 3), "╔═[");
    });
    Run([&](shell::MarvolinApp& app) { window = app.InsertWindow(new TWindow(TRect(10, 3, 40, 12), "Test", 1)); });
}

}  // namespace
}  // namespace screen_test
