// Cyrillic hotkeys of buttons, labels and check boxes in a running dialog:
// Alt with the key that carries the letter, the letter typed in either
// layout when the focused control doesn't take it, and the six letters
// without a Latin partner only as typed letters.
#include <gtest/gtest.h>

#include <memory>

#include "program_fixture.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/base/menu_keys.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/check_boxes.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/input_line.h"
#include "tv/dialogs/label.h"

namespace {

using namespace text::literals;
using namespace tv;

class DialogHotkeys : public tv::testing::ProgramTest {
protected:
    // A dialog laid out like the Find dialog, plus a button whose hotkey Б
    // has no Alt code.
    TDialog* MakeDialog() {
        auto* d = new TDialog(TRect(0, 0, 40, 14), "Поиск"_cp);
        input = new TInputLine(TRect(3, 3, 32, 4), 80);
        d->Insert(input);
        d->Insert(new TLabel(TRect(2, 2, 15, 3), "~И~скать текст"_cp, input));
        boxes = new TCheckBoxes(TRect(3, 5, 35, 7), {std::string("~Р~азличать регистр"_cp),
                                                     std::string("Поиск ~о~тдельных слов"_cp)});
        d->Insert(boxes);
        d->Insert(new TButton(TRect(3, 9, 13, 11), "~Б~уфер"_cp, cmYes, bfNormal));
        d->Insert(new TButton(TRect(14, 9, 24, 11), "О~К~"_cp, cmOK, bfDefault));
        d->Insert(new TButton(TRect(26, 9, 36, 11), "Отмена"_cp, cmCancel, bfNormal));
        return d;
    }

    struct Outcome {
        uint16_t result = 0;  // 0: the dialog still runs
        bool inputFocused = false;
        bool boxesFocused = false;
        uint16_t boxes = 0;
        std::string typed;
    };

    // Runs the dialog with the focus on `start`, feeds it `key`, and tells
    // what happened.
    Outcome Press(bool startInInput, const std::function<void(HeadlessDriver&)>& key) {
        Outcome out;
        TDialog* d = MakeDialog();
        (startInInput ? static_cast<TView*>(input) : boxes)->Select();
        bool ended = false;
        key(driver);
        driver.run([&] {
            if (ended) return;
            out.inputFocused = input->GetState(sfFocused);
            out.boxesFocused = boxes->GetState(sfFocused);
            out.boxes = boxes->Value;
            out.typed = input->Data;
        });
        try {
            out.result = app.ExecuteDialog(d, nullptr);
        } catch (const HeadlessScriptEnd&) {
        }
        ended = true;
        TEvent rest;
        try {
            while (driver.actionsLeft() > 0) driver.poll(rest, 0);  // what a dialog that ended early left
        } catch (const HeadlessScriptEnd&) {
        }
        return out;
    }

    TInputLine* input = nullptr;
    TCheckBoxes* boxes = nullptr;
};

std::function<void(HeadlessDriver&)> Key(uint16_t code) {
    return [code](HeadlessDriver& d) { d.key(code); };
}
std::function<void(HeadlessDriver&)> Typed(std::string utf8) {
    return [utf8](HeadlessDriver& d) { d.type(utf8); };
}

TEST_F(DialogHotkeys, OkAnswersToAltRAndToKAndRInBothCasesAndLayouts) {
    struct Case { const char* what; std::function<void(HeadlessDriver&)> key; };
    const Case cases[] = {
        {"Alt+R", Key(kbAltR)}, {"к", Typed("к")}, {"К", Typed("К")}, {"r", Typed("r")}, {"R", Typed("R")},
    };
    for (const auto& c : cases) EXPECT_EQ(Press(false, c.key).result, cmOK) << c.what;
}

TEST_F(DialogHotkeys, InputLineTakesTheLetterItself) {
    const Outcome typed = Press(true, Typed("к"));
    EXPECT_EQ(typed.result, 0);
    EXPECT_EQ(typed.typed, "к"_cp);
    // Alt+R is no character: it still presses the button from the input line.
    EXPECT_EQ(Press(true, Key(kbAltR)).result, cmOK);
}

TEST_F(DialogHotkeys, LabelAndCheckBoxAnswerToTheLatinKeysOfTheirLetters) {
    const Outcome label = Press(false, Key(kbAltB));  // И
    EXPECT_TRUE(label.inputFocused);
    EXPECT_EQ(label.boxes, 0);

    const Outcome box = Press(true, Key(kbAltH));  // Р
    EXPECT_TRUE(box.boxesFocused);
    EXPECT_EQ(box.boxes, 0x0001);

    const Outcome second = Press(false, Typed("о"));  // the focused cluster takes its own letters
    EXPECT_EQ(second.boxes, 0x0002);
    EXPECT_EQ(second.result, 0);
}

TEST_F(DialogHotkeys, LetterWithoutLatinPartnerAnswersOnlyWhenTyped) {
    EXPECT_EQ(GetAltCode(HotKey("~Б~уфер"_cp)), 0);
    EXPECT_EQ(Press(false, Typed("б")).result, cmYes);
    EXPECT_EQ(Press(false, Typed("Б")).result, cmYes);
    EXPECT_EQ(Press(false, Typed(",")).result, 0);  // the Latin layout's character on that key
}

TEST_F(DialogHotkeys, EnterPressesTheDefaultAndEscCancels) {
    EXPECT_EQ(Press(true, Key(kbEnter)).result, cmOK);
    EXPECT_EQ(Press(true, Key(kbEsc)).result, cmCancel);
}

}  // namespace
