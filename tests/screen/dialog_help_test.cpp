// F1 in the About box, the calendar, the calculator and the two settings
// dialogs, and on the menu items that open the settings, opens each one's
// own topic.
#include <functional>

#include "help_screen.h"

namespace screen_test {
namespace {

using namespace tv;

TEST_F(HelpScreen, F1InTheShellsWindowsAndDialogsOpensTheirOwnTopics) {
    HelpTopics topics;
    topics[0] = MakeTopic({{false, "Contents\r"}});
    for (uint16_t c : {12, 13, 14, 19, 20, 29, 30}) topics[c] = MakeTopic({{false, "Topic " + std::to_string(c) + "\r"}});
    WriteReference(topics);
    struct Case {
        const char* where;
        std::function<void(HeadlessDriver&)> open;
        const char* topic;
    };
    const Case cases[] = {
        {"the About box", [](HeadlessDriver& d) { d.key(kbAltSpace).key(kbEnter); }, "Topic 12"},
        {"a calendar", [](HeadlessDriver& d) { d.key(kbAltSpace).type("л"); }, "Topic 13"},
        {"a calculator", [](HeadlessDriver& d) { d.key(kbAltSpace).type("к"); }, "Topic 14"},
        {"the item Мышь...", [](HeadlessDriver& d) { d.key(kbAltY); }, "Topic 19"},
        {"the item Цвета...", [](HeadlessDriver& d) { d.key(kbAltY).key(kbDown); }, "Topic 20"},
        {"the mouse dialog", [](HeadlessDriver& d) { d.key(kbAltY).type("м"); }, "Topic 29"},
        {"the colour dialog", [](HeadlessDriver& d) { d.key(kbAltY).type("ц"); }, "Topic 30"},
    };
    for (const Case& c : cases) {
        c.open(Start());
        Driver().key(kbF1).run([&] {
            ASSERT_NE(Window(), nullptr) << c.where;
            EXPECT_EQ(Trimmed(TextRow(0)), c.topic) << c.where;
        });
        Run();
    }
}

}  // namespace
}  // namespace screen_test
