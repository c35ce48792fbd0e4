// The calculator as the user sees it: its keys, what sequences of keys show
// on the display (typed or clicked), and its manners as a desktop window.
#include "app_screen.h"
#include "shell/commands.h"
#include "tv/app/desktop.h"
#include "tv/gadgets/calculator.h"

namespace screen_test {
namespace {

using namespace tv;

// The calculator stands at (5,3) of the desktop, (5,4) of the screen.
constexpr TPoint Origin{5, 4};
constexpr int DisplayX = Origin.X + 3, DisplayY = Origin.Y + 2, DisplayWidth = 18;

// The middle of the face of key i.
TPoint KeyFace(int i) { return {Origin.X + (i % 4) * 5 + 2 + 2, Origin.Y + (i / 4) * 2 + 4}; }

class CalculatorScreen : public AppScreen {
protected:
    HeadlessDriver& Open() { return Start().key(kbAltSpace).type("к"); }
    std::string Display() const {
        std::string s = Text(DisplayX, DisplayY, DisplayWidth);
        s.erase(0, s.find_first_not_of(' '));
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
};

TEST_F(CalculatorScreen, Golden) {
    Open().type("12.5").run([&] {
        EXPECT_EQ(Text(DisplayX, DisplayY, DisplayWidth), "             12.5 ");
        EXPECT_EQ(App().GetHelpCtx(), shell::hcCalculator);
        ExpectGolden("calculator");
    });
    Run();
}

// Keys as the user types them: "ё" is the sign key (as its label shows),
// "<" stands for Backspace.
TEST_F(CalculatorScreen, KeySequencesShowTheirResults) {
    struct Case {
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"0.1+0.2=", "0.3"},
        {"1.1*1.1=", "1.21"},
        {"2+3*4=", "20"},  // left to right, as the keys come
        {"7-10=", "-3"},
        {"8/2/2=", "2"},
        {"6*7\r", "42"},  // Enter is "="
        {"5+3==", "8"},
        {"1/3=", "0.33333333333333"},
        {"2/3=", "0.66666666666667"},
        {"2/3*3=", "2"},  // the result is carried on unrounded
        {"1/3*3=", "1"},
        {"2/3ё*3=", "-2"},
        {"200+10%", "20"},
        {"200+10%=", "220"},
        {"200-10%=", "180"},
        {"50*10%=", "5"},
        {"200+10%5=", "205"},  // a digit after "%" starts a new number
        {"7%", "0.07"},
        {"12ё", "-12"},
        {"12ёё", "12"},
        {"0ё", "0"},
        {"5+ё=", "-5"},
        {"5*2=ё*2=", "-20"},
        {"5*2=ё3", "3"},
        {"3ё*3=", "-9"},
        {"123<", "12"},
        {"5<", "0"},
        {"5<<7", "7"},
        {"0.ё<", "0"},
        {"1.2.3", "1.23"},
        {"00012", "12"},
        {".5+1=", "1.5"},
        {"0,5+1,25=", "1.75"},  // the comma of the Russian number pad
        {"12345678901234567890", "1234567890123456"},  // the display's 16 characters
        {"1/0=", "Error"},
        {"1/0=5+", "Error"},
        {"1/0=C", "0"},
        {"1/0=C2+2=", "4"},
        {"1/0=с2+2=", "4"},  // C in the Russian layout
        {"9999999999999999+1=", "Error"},
        {"99999999*99999999=", "9999999800000001"},
        {"5+3C", "0"},
        {"5+3C4=", "4"},
    };
    for (const Case& c : cases) {
        Open();
        for (const char* p = c.keys; *p != '\0'; ++p) {
            if (*p == '<') {
                Driver().key(kbBack);
                continue;
            }
            const int len = (uint8_t(*p) & 0xE0) == 0xC0 ? 2 : 1;
            Driver().type(std::string_view(p, std::size_t(len)));
            p += len - 1;
        }
        Driver().run([&] { EXPECT_EQ(Display(), c.shown) << c.keys; });
        Run();
    }
}

TEST_F(CalculatorScreen, ClickedKeysActAsTypedOnesAndNeverTakeTheFocus) {
    // 7 + 8 9 ← = and the sign: -15.
    Open();
    for (int key : {4, 19, 5, 6, 1, 18, 3}) Driver().mouseDown(KeyFace(key)).mouseUp(KeyFace(key));
    Driver().run([&] {
        EXPECT_EQ(Display(), "-15");
        auto* calculator = dynamic_cast<TCalculator*>(App().DeskTop->Current);
        ASSERT_NE(calculator, nullptr);
        EXPECT_EQ(calculator->Current, reinterpret_cast<TView*>(calculator->Display));
    });
    // Tab doesn't move the focus to a key either.
    Driver().key(kbTab).type("2").run([&] { EXPECT_EQ(Display(), "2"); });
    Run();
}

TEST_F(CalculatorScreen, EscIsLeftToTheWindowAndTheCalculatorIsAnOrdinaryWindow) {
    Open().type("42").key(kbEsc).run([&] { EXPECT_EQ(Display(), "42"); });
    // A second one opens at the same place, in front; Alt-F3 closes it and
    // the first one is back with its number.
    Driver().key(kbAltSpace).type("к").run([&] { EXPECT_EQ(Display(), "0"); });
    Driver().key(kbAltF3).run([&] { EXPECT_EQ(Display(), "42"); });
    Driver().resize({40, 12}).key(kbNoKey).resize({80, 25}).key(kbNoKey).run([&] {
        EXPECT_EQ(App().DeskTop->Current->GetBounds(), TRect(5, 3, 29, 18));
        EXPECT_EQ(Display(), "42");
    });
    Run();
}

TEST_F(CalculatorScreen, TheFirstClickOnACalculatorBehindAnotherWindowPressesTheKey) {
    // A calendar opened over it; "=" lies below the calendar.
    Open().type("5+5").key(kbAltSpace).type("л").run([&] {
        EXPECT_EQ(dynamic_cast<TCalculator*>(App().DeskTop->Current), nullptr);
    });
    Driver().mouseDown(KeyFace(18)).mouseUp(KeyFace(18)).run([&] {
        EXPECT_NE(dynamic_cast<TCalculator*>(App().DeskTop->Current), nullptr);
        EXPECT_EQ(Display(), "10");
    });
    Run();
}

}  // namespace
}  // namespace screen_test
