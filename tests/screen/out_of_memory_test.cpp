// On low memory a new view is refused with the program's error message.
#include "app_screen.h"
#include "tv/program.h"
#include "tv/system/types.h"
#include "tv/window.h"

namespace screen_test {
namespace {

using namespace tv;

TEST_F(AppScreen, LowMemoryRefusesAViewWithTheErrorBox) {
    TView* made = reinterpret_cast<TView*>(1);
    std::string shown;
    Start().run([&] {
        ForceLowMemory(true);
        made = App().ValidView(new TWindow(TRect(0, 0, 30, 10), "x", 0));
        ForceLowMemory(false);
    });
    Run([&](shell::MarvolinApp&) {
        Driver().run([&] { shown = Driver().screenText(); }).key(kbEnter);
    });
    EXPECT_EQ(made, nullptr);
    EXPECT_NE(shown.find("Ошибка"), std::string::npos) << shown;
    // The first letter is a Latin H, as the message has always been written.
    EXPECT_NE(shown.find("Hедостаточно памяти"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Дальше"), std::string::npos) << shown;
}

}  // namespace
}  // namespace screen_test
