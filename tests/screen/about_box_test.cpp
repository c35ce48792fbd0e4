// The About box: its picture and button as the user sees them, the ways it
// closes, and its help context.
#include "app_screen.h"
#include "shell/commands.h"
#include "tv/app/desktop.h"

namespace screen_test {
namespace {

using namespace tv;

// The box is 40 x 15, centred on the 80 x 23 desktop of an 80 x 25 screen.
constexpr int BoxX = 20, BoxY = 5;

// The desktop's rows; the clock and the gauge on the bars keep moving.
std::string DesktopText(const HeadlessDriver& d) {
    std::string out;
    for (int y = 1; y < d.size().Y - 1; ++y) out += d.rowText(y) + "\n";
    return out;
}

int DesktopViews(shell::MarvolinApp& app) {
    int n = 0;
    app.DeskTop->ForEach([&](TView*) { ++n; });
    return n;
}

TEST_F(AppScreen, AboutBoxGolden) {
    Start().key(kbAltSpace).key(kbEnter).run([&] {
        EXPECT_EQ(Text(BoxX + 17, BoxY + 2, 20), "───══ Marvolin ══───");
        EXPECT_EQ(Text(BoxX + 19, BoxY + 9, 17), "Version 1.0, 1997");
        EXPECT_EQ(App().GetHelpCtx(), shell::hcAbout);
        ExpectGolden("about_box");
    });
    Run();
}

TEST_F(AppScreen, AboutBoxClosesWithItsButtonEnterOrEscAndLeavesTheDesktopAsItWas) {
    struct Case {
        const char* how;
        std::function<void(HeadlessDriver&)> close;
    };
    const Case cases[] = {
        {"Enter", [](HeadlessDriver& d) { d.key(kbEnter); }},
        {"Esc", [](HeadlessDriver& d) { d.key(kbEsc); }},
        {"Alt+K (л)", [](HeadlessDriver& d) { d.key(kbAltK); }},
        {"a click on the button", [](HeadlessDriver& d) {
             d.mouseDown({BoxX + 18, BoxY + 12}).mouseUp({BoxX + 18, BoxY + 12});
         }},
    };
    for (const Case& c : cases) {
        std::string before;
        int viewsBefore = 0;
        Start().run([&] {
            before = DesktopText(Driver());
            viewsBefore = DesktopViews(App());
        });
        Driver().key(kbAltSpace).key(kbEnter).run([&] {
            EXPECT_NE(Driver().rowText(BoxY).find("О программе"), std::string::npos) << c.how;
        });
        c.close(Driver());
        Driver().key(kbNoKey).run([&] {
            EXPECT_EQ(DesktopText(Driver()), before) << c.how;
            EXPECT_EQ(DesktopViews(App()), viewsBefore) << c.how;
        });
        Run();
    }
}

}  // namespace
}  // namespace screen_test
