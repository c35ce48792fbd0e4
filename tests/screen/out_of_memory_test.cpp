// On low memory a new view is refused with the program's error message,
// whichever command made it.
#include "app_screen.h"

#include <fstream>
#include <new>
#include <sstream>

#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/system/core/types.h"
#include "tv/views/window.h"

namespace screen_test {
namespace {

using namespace tv;

std::string Contents(const char* path) {
    std::ostringstream s;
    s << std::ifstream(path).rdbuf();
    return s.str();
}

// Memory running out where nothing takes it keeps every unsaved text in its
// rescue file and gives the terminal back before the program ends.
TEST_F(AppScreen, MemoryRunningOutKeepsTheUnsavedTextsAndGivesTheTerminalBack) {
    std::ofstream("note.txt") << "FidoNet\n";
    Start().type("Привет, ").run([] { throw std::bad_alloc(); });
    testing::internal::CaptureStderr();
    EXPECT_THROW(Run(nullptr, {"note.txt"}), std::bad_alloc);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(Driver().suspended());
    EXPECT_EQ(Contents("note.txt.save"), "Привет, FidoNet\n");
    EXPECT_EQ(Contents("note.txt"), "FidoNet\n");
    EXPECT_NE(said.find("note.txt kept in"), std::string::npos) << said;
}

TEST_F(AppScreen, LowMemoryRefusesAViewWithTheErrorBox) {
    // Starts as a non-null value that is never dereferenced, so the check for nullptr below passes
    // only if the step ran and ValidView itself returned null.
    TView* made = reinterpret_cast<TView*>(1);
    std::string shown;
    Start().run([&] {
        ForceLowMemory(true);
        made = App().ValidView(new TWindow(TRect(0, 0, 30, 10), "x", 0));
        ForceLowMemory(false);
    });
    Run([&](shell::MarvolinApp&) {
        // Queued behind the step that calls ValidView, so the screen is read after the refusal and
        // Enter then answers the box.
        Driver().run([&] { shown = Driver().screenText(); }).key(kbEnter);
    });
    EXPECT_EQ(made, nullptr);
    EXPECT_NE(shown.find("Ошибка"), std::string::npos) << shown;
    // The first letter is a Latin H, as the message has always been written.
    EXPECT_NE(shown.find("Hедостаточно памяти"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Дальше"), std::string::npos) << shown;
}

TEST_F(AppScreen, LowMemoryRefusesTheShellsWindowsAndDialogsAndChangesNothingElse) {
    struct Case {
        const char* what;
        std::function<void(HeadlessDriver&)> open;
    };
    const Case cases[] = {
        {"About box", [](HeadlessDriver& d) { d.key(kbAltSpace).key(kbEnter); }},
        {"calendar", [](HeadlessDriver& d) { d.key(kbAltSpace).type("л"); }},
        {"calculator", [](HeadlessDriver& d) { d.key(kbAltSpace).type("к"); }},
        {"mouse dialog", [](HeadlessDriver& d) { d.key(kbAltY).type("м"); }},
        {"colour dialog", [](HeadlessDriver& d) { d.key(kbAltY).type("ц"); }},
    };
    for (const Case& c : cases) {
        int views = 0;
        Start().run([&] {
            // Counted before the command is sent; comparing two counts makes the result
            // independent of what the desktop holds to begin with.
            App().DeskTop->ForEach([&](TView*) { ++views; });
            ForceLowMemory(true);
        });
        c.open(Driver());
        Driver().run([&] {
            EXPECT_NE(Driver().screenText().find("Hедостаточно памяти"), std::string::npos) << c.what;
            // Low memory has to last until the command has been handled, so it ends only here,
            // after the message is seen on the screen.
            ForceLowMemory(false);
        });
        // Enter takes the box down first, so a refused view left on the desktop would show as a
        // higher count.
        Driver().key(kbEnter).run([&] {
            int after = 0;
            App().DeskTop->ForEach([&](TView*) { ++after; });
            EXPECT_EQ(after, views) << c.what;
        });
        // The queued steps refer to this iteration's locals, so the script has to run before they
        // go out of scope.
        Run();
    }
}

}  // namespace
}  // namespace screen_test
