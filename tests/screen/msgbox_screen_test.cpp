// Message boxes as the user sees them: 40 x 9 centred on the desktop, the
// title and buttons of each kind, the text filled in and centred, and the
// command each way of closing gives.
#include "app_screen.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/dialogs/msgbox.h"

namespace screen_test {
namespace {

using namespace text::literals;
using namespace tv;

class MessageBoxScreen : public AppScreen {
protected:
    // Shows the box and returns what it gave.
    uint16_t Show(std::string_view text, std::initializer_list<FormatArg> params, uint16_t options) {
        uint16_t result = 0;
        Run([&](shell::MarvolinApp&) { result = MessageBox(text, params, options); });
        return result;
    }
};

TEST_F(MessageBoxScreen, ErrorBoxGolden) {
    Start().run([&] { ExpectGolden("msgbox_error"); }).key(kbEnter);
    EXPECT_EQ(Show("\x03Ошибка чтения файла %s."_cp, {"/home/fido/очень длинное имя.txt"_cp}, mfError | mfOKButton),
              cmOK);
}

TEST_F(MessageBoxScreen, InformationBoxGolden) {
    Start().run([&] { ExpectGolden("msgbox_information"); }).key(kbEsc);
    EXPECT_EQ(Show("\x03%s был изменен. Сохранить?"_cp, {"NOTES.TXT"}, mfInformation | mfYesNoCancel), cmCancel);
}

TEST_F(MessageBoxScreen, KindsHaveTheirTitles) {
    struct Case {
        uint16_t kind;
        const char* title;
    };
    const Case cases[] = {{mfError, "Ошибка"}, {mfInformation, "Информация"},
                          {mfWarning, "Предупреждение"}, {mfConfirmation, "Подтверждение"}};
    for (const Case& c : cases) {
        Start().run([&] { EXPECT_NE(Driver().rowText(8).find(c.title), std::string::npos) << c.title; })
            .key(kbEsc);
        Show("\x03Текст"_cp, {}, uint16_t(c.kind | mfOKButton));
    }
}

TEST_F(MessageBoxScreen, ButtonsAnswerToTheirHotkeysAndTheFocusMoves) {
    struct Case {
        const char* what;
        std::function<void(HeadlessDriver&)> keys;
        uint16_t expected;
    };
    const Case cases[] = {
        {"Enter on the first button", [](HeadlessDriver& d) { d.key(kbEnter); }, cmYes},
        {"Alt+L for Д", [](HeadlessDriver& d) { d.key(kbAltL); }, cmYes},
        {"typed н", [](HeadlessDriver& d) { d.type("н"); }, cmNo},
        {"typed y for Н", [](HeadlessDriver& d) { d.type("y"); }, cmNo},
        {"Tab twice, Enter", [](HeadlessDriver& d) { d.key(kbTab).key(kbTab).key(kbEnter); }, cmCancel},
        {"Tab, Space", [](HeadlessDriver& d) { d.key(kbTab).type(" "); }, cmNo},
        {"Esc", [](HeadlessDriver& d) { d.key(kbEsc); }, cmCancel},
        {"click on Отмена", [](HeadlessDriver& d) { d.mouseDown({50, 14}).mouseUp({50, 14}); }, cmCancel},
    };
    for (const Case& c : cases) {
        c.keys(Start());
        EXPECT_EQ(Show("\x03Заменить?"_cp, {}, mfInformation | mfYesNoCancel), c.expected) << c.what;
    }
}

TEST_F(MessageBoxScreen, AResizedScreenKeepsTheBoxInSight) {
    // Shrunk below the box's place, the box moves back inside the desktop;
    // grown again, it stays where it can be seen and still answers.
    Start().resize({44, 12}).key(kbNoKey).run([&] {
        EXPECT_TRUE(Driver().rowText(2).starts_with("████╔═[■]═══════════ Ошибка ═")) << Driver().screenText();
        EXPECT_NE(Driver().screenText().find("Дальше"), std::string::npos) << Driver().screenText();
    });
    Driver().resize({80, 25}).key(kbNoKey).run([&] {
        EXPECT_NE(Driver().screenText().find("Дальше"), std::string::npos) << Driver().screenText();
    });
    Driver().key(kbEnter);
    EXPECT_EQ(Show("\x03Текст"_cp, {}, mfError | mfOKButton), cmOK);
}

}  // namespace
}  // namespace screen_test
