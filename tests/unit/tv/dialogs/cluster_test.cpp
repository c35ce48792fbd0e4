// Check boxes and radio buttons: the value is one 16-bit word of which a
// control changes only its own items' bits; keys and clicks move and press.
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "text/cp866.h"
#include "tv/dialogs/check_boxes.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/radio_buttons.h"

namespace {

using namespace text::literals;
using namespace tv;

class ClusterTest : public tv::testing::ProgramTest {
protected:
    // Runs a dialog at the desktop's top left holding `cluster` (focused),
    // loaded with `word`; the value after `keys`.
    uint16_t Run(TCluster* cluster, uint16_t word, const std::function<void(HeadlessDriver&)>& keys) {
        auto* d = new TDialog(TRect(0, 0, 40, 10), "");
        d->Insert(cluster);
        keys(driver);
        uint16_t seen = 0;
        driver.run([&] { seen = cluster->Value; });
        try {
            app.ExecuteDialog(d, &word);
        } catch (const HeadlessScriptEnd&) {
        }
        return seen;
    }
    static std::vector<std::string> Items(std::initializer_list<std::string_view> v) {
        return std::vector<std::string>(v.begin(), v.end());
    }
};

TEST_F(ClusterTest, CheckBoxesChangeOnlyTheirOwnBits) {
    const auto items = Items({"~Р~азличать регистр"_cp, "Поиск ~о~тдельных слов"_cp});
    // 0x0104: bits that belong to no item of this control stay as they are.
    EXPECT_EQ(Run(new TCheckBoxes(TRect(3, 2, 35, 4), items), 0x0104, [](HeadlessDriver& d) { d.type(" "); }),
              0x0105);
    EXPECT_EQ(Run(new TCheckBoxes(TRect(3, 2, 35, 4), items), 0x0107,
                  [](HeadlessDriver& d) { d.key(kbDown).type(" "); }),
              0x0105);
    EXPECT_EQ(Run(new TCheckBoxes(TRect(3, 2, 35, 4), items), 0xFFFF, [](HeadlessDriver& d) { d.key(kbAltH); }),
              0xFFFE);
}

TEST_F(ClusterTest, RadioButtonsFollowTheSelection) {
    const auto items = Items({"~П~ервый"_cp, "~В~торой"_cp, "~Т~ретий"_cp});
    EXPECT_EQ(Run(new TRadioButtons(TRect(3, 2, 20, 5), items), 0, [](HeadlessDriver& d) { d.key(kbDown); }), 1);
    EXPECT_EQ(Run(new TRadioButtons(TRect(3, 2, 20, 5), items), 0, [](HeadlessDriver& d) { d.key(kbUp); }), 2);
    EXPECT_EQ(Run(new TRadioButtons(TRect(3, 2, 20, 5), items), 2, [](HeadlessDriver& d) { d.type("в"); }), 1);
}

TEST_F(ClusterTest, DisabledItemIsSkippedAndCannotBePressed) {
    auto* boxes = new TCheckBoxes(TRect(3, 2, 35, 5), Items({"~А~"_cp, "~Б~"_cp, "~В~"_cp}));
    boxes->SetButtonState(0x2, false);
    EXPECT_EQ(Run(boxes, 0, [](HeadlessDriver& d) { d.type("б").key(kbDown).type(" "); }), 0x4);
}

TEST_F(ClusterTest, ClickPressesTheItemUnderTheMouse) {
    auto* boxes = new TCheckBoxes(TRect(3, 2, 35, 4), Items({"~А~"_cp, "~Б~"_cp}));
    // Item 1 is the cluster's second row: screen row 1 (desktop) + 2 + 1.
    EXPECT_EQ(Run(boxes, 0, [](HeadlessDriver& d) { d.mouseDown({8, 4}).mouseUp({8, 4}); }), 0x2);
}

}  // namespace
