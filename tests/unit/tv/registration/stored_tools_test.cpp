// The calendar and the calculator on an object stream: the month shown and
// the calculator's whole state come back; values no calendar or calculator
// can hold are refused.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tv/gadgets/calc_display.h"
#include "tv/gadgets/calculator.h"
#include "tv/gadgets/calendar.h"
#include "tv/registration/stream_types.h"
#include "tv/streams/stream_memory.h"
#include "tv/views/view_stream.h"

namespace tv {
namespace {

// Sends calculators and calendars through a memory stream and compares the loaded object with the
// stored one. Stored gives the bytes; Loaded gives the object and hands the stream's status back,
// since several tests expect a failure. The damage tests overwrite bytes at offsets built from a
// two-byte type number and this length of a view's record, so a change of the stored layout must
// be followed here.
constexpr std::size_t ViewRecord = 22;

// The result is not void, so only EXPECT can be used here: a failed store is recorded and the
// bytes are returned all the same.
std::string Stored(const TView& v) {
    TMemoryStream s;
    s.Put(&v);
    EXPECT_EQ(s.Status, stOk);
    return s.Bytes();
}

// An object of another type stays with v and is destroyed, and the result is null. The caller
// judges the status.
template <class T>
std::unique_ptr<T> Loaded(const std::string& bytes, int16_t& status) {
    TMemoryStream s(bytes);
    std::unique_ptr<TView> v = GetView(s);
    status = s.Status;
    auto* typed = dynamic_cast<T*>(v.get());
    if (typed != nullptr) v.release();
    return std::unique_ptr<T>(typed);
}

class StoredTools : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterViewTypes();
        RegisterDialogTypes();
        RegisterCalendarTypes();
        RegisterCalculatorTypes();
    }
};

// The loaded calculator and the one stored, given the same keys after,
// show the same.
TEST_F(StoredTools, TheCalculatorGoesOnWithItsSum) {
    struct Case {
        const char* keys;   // before storing
        const char* after;  // typed into both afterwards
    };
    // The keys stop at different points of a sum. After "12+3" the operand 12 and the "+" must
    // both survive for "=" to give the same result in the two calculators.
    const Case cases[] = {
        {"12+3", "="}, {"7*", "6="}, {"0.5-2", "="}, {"2-5=", "*3="}, {"1/0=", "1"}, {"9\xF1", "+1="},
        {"1.25", "\x1B\x1B"}, {"", "4"}, {"50+10", "%="},
    };
    for (const Case& c : cases) {
        TCalculator calculator;
        // The cast keeps a byte such as 0xF1 at 241 where char is signed.
        for (const char* k = c.keys; *k; ++k) calculator.Display->CalcKey(uint8_t(*k));
        int16_t status = 0;
        std::unique_ptr<TCalculator> loaded = Loaded<TCalculator>(Stored(calculator), status);
        ASSERT_EQ(status, stOk) << c.keys;
        ASSERT_NE(loaded, nullptr) << c.keys;
        ASSERT_NE(loaded->Display, nullptr) << c.keys;
        EXPECT_EQ(loaded->Display->Shown(), calculator.Display->Shown()) << c.keys;
        // Equal displays do not prove equal states: a lost operand or operator shows only when
        // more keys are typed. So the two are compared after each key.
        for (const char* k = c.after; *k; ++k) {
            loaded->Display->CalcKey(uint8_t(*k));
            calculator.Display->CalcKey(uint8_t(*k));
            EXPECT_EQ(loaded->Display->Shown(), calculator.Display->Shown()) << c.keys << " then " << *k;
        }
    }
}

TEST_F(StoredTools, DisplayStatesNoCalculatorReachesAreRefused) {
    TCalcDisplay display(TRect(0, 0, 18, 1));
    for (char k : std::string("12+3")) display.CalcKey(uint8_t(k));
    const std::string good = Stored(display);
    // After the view: state, number ("3"), sign, operator, operand ("12").
    const std::size_t state = 2 + ViewRecord, number = state + 1, op = number + 2 + 1;
    // With 22 bytes of view record the state is at 24, the number's length at 25 and its "3" at
    // 26, the sign at 27, the operator at 28, the operand's length at 29 and its "1" at 30.
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    };
    const Case cases[] = {
        {"a state beyond Error", [&](std::string& b) { b[state] = 7; }},
        {"a number that is no number", [&](std::string& b) { b[number + 1] = 'x'; }},
        {"an operator that is none", [&](std::string& b) { b[op] = 'x'; }},
        {"an operand that is no number", [&](std::string& b) { b[op + 2] = '#'; }},
        {"cut short", [](std::string& b) { b.resize(b.size() - 2); }},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        int16_t status = 0;
        std::unique_ptr<TCalcDisplay> loaded = Loaded<TCalcDisplay>(bytes, status);
        EXPECT_NE(status, stOk) << c.what;
        ASSERT_NE(loaded, nullptr) << c.what;
        // A refused record still yields an object, but none of the damaged values may show in it:
        // "12+3" would have shown "3".
        EXPECT_EQ(loaded->Shown(), "0") << c.what;  // a fresh display
    }
}

TEST_F(StoredTools, TheCalendarKeepsItsMonthAndRefusesNoMonth) {
    TCalendarWindow window;
    auto* view = dynamic_cast<TCalendarView*>(window.First());
    ASSERT_NE(view, nullptr);
    // A known month lets the test check below that it has found the right byte.
    view->Month = 2;
    view->Year = 1991;
    const std::string good = Stored(window);
    int16_t status = 0;
    std::unique_ptr<TCalendarWindow> loaded = Loaded<TCalendarWindow>(good, status);
    ASSERT_EQ(status, stOk);
    auto* loadedView = dynamic_cast<TCalendarView*>(loaded->First());
    ASSERT_NE(loadedView, nullptr);
    EXPECT_EQ(loadedView->Month, 2);
    EXPECT_EQ(loadedView->Year, 1991);
    EXPECT_EQ(loaded->Flags, window.Flags);
    EXPECT_EQ(loaded->GetBounds(), window.GetBounds());

    // The view's month byte: after the window's view record, its subview
    // count, the frame, and the calendar view's type and view record.
    const std::size_t month = 2 + ViewRecord + 2 + (2 + ViewRecord) + 2 + ViewRecord;
    // The month's offset is 2 + 22 + 2 + 24 + 2 + 22 = 74. The values 0 and 13 are the nearest
    // ones outside 1 to 12.
    for (uint8_t bad : {uint8_t(0), uint8_t(13)}) {
        std::string bytes = good;
        // Stops the test if the layout has moved, before some other byte is damaged and the
        // refusal proves nothing.
        ASSERT_EQ(uint8_t(bytes[month]), 2);
        bytes[month] = char(bad);
        // Only the status matters; the returned window is destroyed at once.
        Loaded<TCalendarWindow>(bytes, status);
        EXPECT_EQ(status, stReadError) << int(bad);
    }
}

}  // namespace
}  // namespace tv
