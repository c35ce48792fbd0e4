// A KOI8-R file on the screen: shown as Russian under a title that names
// its codeset, and a character KOI8-R lacks stops the save with a message.
#include <fstream>
#include <sstream>

#include "app_screen.h"
#include "shell/editor_windows.h"

namespace screen_test {
namespace {

using namespace tv;

constexpr const char* Koi8r = "\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2!\n";  // "Привет, мир!"

std::string FileBytes(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(AppScreen, AKoi8rFileShowsAsRussianUnderItsCodesetsName) {
    std::ofstream("koi.txt", std::ios::binary) << Koi8r;
    std::string screen;
    Start().key(kbNoKey).run([&] { screen = Driver().screenText(); });
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("koi.txt", true); });
    EXPECT_NE(screen.find("koi.txt (KOI8-R)"), std::string::npos) << screen;
    EXPECT_NE(screen.find("║Привет, мир!"), std::string::npos) << screen;
}

TEST_F(AppScreen, ACharacterKoi8rLacksStopsTheSaveWithAMessage) {
    std::ofstream("koi.txt", std::ios::binary) << Koi8r;
    std::string screen;
    Start().key(kbEnd).paste(" №1").key(kbF2).key(kbNoKey).run([&] { screen = Driver().screenText(); });
    Driver().key(kbEnter);
    Run([](shell::MarvolinApp&) { shell::OpenEditorWindow("koi.txt", true); });
    EXPECT_NE(screen.find("В кодировке KOI8-R нет символа под"), std::string::npos) << screen;
    EXPECT_NE(screen.find("курсором. Файл не сохранён."), std::string::npos) << screen;
    EXPECT_EQ(FileBytes("koi.txt"), Koi8r);
}

}  // namespace
}  // namespace screen_test
