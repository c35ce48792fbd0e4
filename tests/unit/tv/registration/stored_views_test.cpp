// Views on an object stream: a window comes back with its parts, their
// order and the links between them; a damaged record is refused without
// reading, allocating or linking beyond what it holds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/registration/stream_types.h"
#include "tv/streams/stream_memory.h"
#include "tv/views/frame.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/scroller.h"
#include "tv/views/view_stream.h"
#include "tv/views/window.h"

namespace tv {
namespace {

// A window with a scroller between its two bars: one link points back to a
// bar stored before the scroller, the other forward to one stored after it.
struct Sample {
    // The window takes over the views inserted into it, so the raw pointers below are not deleted
    // here and are good only as long as the window lives.
    std::unique_ptr<TWindow> window = std::make_unique<TWindow>(TRect(1, 2, 41, 17), "Window", 3);
    TScrollBar* vBar = new TScrollBar(TRect(39, 1, 40, 14));
    // Members are initialised in the order they are declared, so hBar does not exist yet. The
    // scroller starts with no horizontal bar and gets it in the constructor.
    TScroller* scroller = new TScroller(TRect(1, 1, 39, 14), nullptr, vBar);
    TScrollBar* hBar = new TScrollBar(TRect(1, 14, 39, 15));

    Sample() {
        // The order of insertion is the order of storing. The window's own frame comes first, so
        // these become subviews 2, 3 and 4, and the tests count on those numbers.
        window->Insert(vBar);
        window->Insert(scroller);
        window->Insert(hBar);
        // Linked before SetLimit, so that the horizontal bar gets its range and page step too.
        scroller->HScrollBar = hBar;
        // The limit comes before the position, because a bar's value cannot go beyond its maximum.
        scroller->SetLimit(100, 50);
        scroller->ScrollTo(7, 9);
        window->Palette = wpCyanWindow;
        window->Flags = wfMove | wfClose;
        window->ZoomRect = TRect(5, 5, 30, 12);
        scroller->Select();
    }
};

std::string Stored(const TView& v) {
    TMemoryStream s;
    s.Put(&v);
    EXPECT_EQ(s.Status, stOk);
    return s.Bytes();
}

// Hands back whatever was built together with the status, because a refused record may still give
// a view. The callers cast it and test for null themselves.
std::unique_ptr<TView> Loaded(const std::string& bytes, int16_t& status) {
    TMemoryStream s(bytes);
    std::unique_ptr<TView> v = GetView(s);
    status = s.Status;
    return v;
}

// Little-endian 16-bit number at an offset.
void Poke16(std::string& bytes, std::size_t at, uint16_t v) {
    // Overwrites in place and never lengthens the string, so both bytes must already exist.
    bytes[at] = char(v & 0xFF);
    bytes[at + 1] = char(v >> 8);
}

// Offsets in a stored group (the numbers of a view's record are 22 bytes).
constexpr std::size_t ViewRecord = 22, FirstSubview = 2 + ViewRecord + 2;

class StoredViews : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterViewTypes();
        RegisterDialogTypes();
    }
};

TEST_F(StoredViews, AWindowComesBackWithItsPartsTheirOrderAndTheirLinks) {
    Sample sample;
    const std::string bytes = Stored(*sample.window);
    int16_t status = 0;
    std::unique_ptr<TView> view = Loaded(bytes, status);
    ASSERT_EQ(status, stOk);
    auto* w = dynamic_cast<TWindow*>(view.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetBounds(), TRect(1, 2, 41, 17));
    EXPECT_EQ(w->Title, "Window");
    EXPECT_EQ(w->Number, 3);
    EXPECT_EQ(w->Palette, wpCyanWindow);
    EXPECT_EQ(w->Flags, wfMove | wfClose);
    EXPECT_EQ(w->ZoomRect, TRect(5, 5, 30, 12));
    // Back to front: frame, vertical bar, scroller, horizontal bar.
    auto* frame = dynamic_cast<TFrame*>(w->At(1));
    auto* vBar = dynamic_cast<TScrollBar*>(w->At(2));
    auto* scroller = dynamic_cast<TScroller*>(w->At(3));
    auto* hBar = dynamic_cast<TScrollBar*>(w->At(4));
    // The pointers are used from here on, so a missing or misplaced part has to end the test.
    ASSERT_TRUE(frame && vBar && scroller && hBar);
    EXPECT_EQ(w->Frame, frame);
    EXPECT_EQ(scroller->VScrollBar, vBar);
    EXPECT_EQ(scroller->HScrollBar, hBar);
    EXPECT_EQ(w->Current, scroller);
    // Current alone is not enough: the selected view must carry the state flag as well.
    EXPECT_TRUE(scroller->GetState(sfSelected));
    EXPECT_EQ(scroller->Delta, (TPoint{7, 9}));
    EXPECT_EQ(scroller->Limit, (TPoint{100, 50}));
    EXPECT_EQ(vBar->Value, 9);
    // The scroller is 13 rows high, so its last top row is 50 - 13 = 37. The horizontal bar's 37
    // has another source: the width of 38 less one column.
    EXPECT_EQ(vBar->Max, 50 - 13);
    EXPECT_EQ(hBar->PgStep, 37);
    // Nothing is lost or added on the way: stored again, the same bytes.
    EXPECT_EQ(Stored(*w), bytes);
}

TEST_F(StoredViews, DamagedRecordsAreRefusedWithoutHarm) {
    Sample sample;
    // The current subview's number is found by counting back from the end: 2 + 1 + 8 + 2 + 2 + 2 +
    // 1 + 6 = 24 bytes. The last seven are the length and letters of "Window", so another title in
    // Sample would move it.
    const std::string good = Stored(*sample.window);
    // After the subviews: the current one, then the window's flags, zoom
    // rectangle, number, palette, frame and title.
    const std::size_t current = good.size() - (2 + 1 + 8 + 2 + 2 + 2 + 1 + 6);
    // The scroller is the third subview stored; its links follow its view record.
    std::size_t scrollerAt = FirstSubview;
    {
        // Storing a frame and a bar like the sample's measures their records, so their sizes need
        // not be written down here. Only the length of the result is used.
        TMemoryStream s;
        TFrame frame(TRect(0, 0, 40, 15));
        TScrollBar bar(TRect(39, 1, 40, 14));
        s.Put(&frame);
        s.Put(&bar);
        scrollerAt += s.Bytes().size();
    }
    // Skips the scroller's type number and view record: 24 bytes.
    const std::size_t hLink = scrollerAt + 2 + ViewRecord;
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
        // Damage to the structure sets an error status. A bad link does not: the window loads with
        // stOk and the link is null.
        bool refused;
        std::function<void(TWindow&)> check;
    };
    auto scroller = [](TWindow& w) { return dynamic_cast<TScroller*>(w.At(3)); };
    // Links count subviews from 1, as At does: 99 is past the four stored, and 1 is the frame,
    // which is no scroll bar. The width follows the type number and two 16-bit coordinates, and
    // 0xFFFF there is -1. The cut at 26 + 40 = 66 bytes leaves the first bar only 16 bytes after
    // the frame's 24.
    const Case cases[] = {
        {"65535 subviews counted, four stored", [](std::string& b) { Poke16(b, 2 + ViewRecord, 65535); }, true,
         nullptr},
        {"more subviews than a group may hold",
         [](std::string& b) { Poke16(b, 2 + ViewRecord, MaxStoredSubviews + 1); }, true, nullptr},
        {"a negative width", [](std::string& b) { Poke16(b, 2 + 4, 0xFFFF); }, true,
         [](TWindow& w) { EXPECT_EQ(w.Size.X, 0); }},
        {"an unregistered type among the subviews", [&](std::string& b) { Poke16(b, scrollerAt, 0x7777); }, true,
         nullptr},
        {"a link beyond the subviews", [&](std::string& b) { Poke16(b, hLink, 99); }, false,
         [&](TWindow& w) { EXPECT_EQ(scroller(w)->HScrollBar, nullptr); }},
        {"a link to a view of another kind", [&](std::string& b) { Poke16(b, hLink, 1); }, false,
         [&](TWindow& w) { EXPECT_EQ(scroller(w)->HScrollBar, nullptr); }},
        {"the current subview beyond the subviews", [&](std::string& b) { Poke16(b, current, 50); }, false,
         nullptr},
        {"cut short in a scroll bar", [](std::string& b) { b.resize(FirstSubview + 40); }, true, nullptr},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        int16_t status = 0;
        std::unique_ptr<TView> view = Loaded(bytes, status);
        EXPECT_EQ(status != stOk, c.refused) << c.what;
        auto* w = dynamic_cast<TWindow*>(view.get());
        // Cases without a check ask only for the right status, and may come back with no window at
        // all.
        if (c.check) {
            ASSERT_NE(w, nullptr) << c.what;
            c.check(*w);
        }
    }
}

TEST_F(StoredViews, ScrollBarValuesOutsideTheirRangeAreRefused) {
    TScrollBar bar(TRect(0, 0, 1, 10));
    // Value, minimum, maximum and page step are stored as 32-bit numbers in this order, so they
    // start at value, value + 4, value + 8 and value + 12.
    bar.SetParams(5, 0, 20, 9, 1);
    const std::string good = Stored(bar);
    const std::size_t value = 2 + ViewRecord;
    struct Case {
        const char* what;
        std::size_t at;
        uint16_t high;  // of the 32-bit field
        bool refused;
    };
    // Only the high half changes and the low half stays. The value 5 with a high half of 1 becomes
    // 65541, above the maximum of 20; the minimum 0 becomes 65536; the page step 9 with 0xFFFF
    // becomes -65527.
    const Case cases[] = {{"as stored", value, 0, false},
                          {"a negative value", value, 0x8000, true},
                          {"a value above the maximum", value, 0x0001, true},
                          {"a minimum above the maximum", value + 4, 0x0001, true},
                          {"a negative page step", value + 12, 0xFFFF, true}};
    for (const Case& c : cases) {
        std::string bytes = good;
        // The high half of a little-endian 32-bit number is its second pair of bytes.
        Poke16(bytes, c.at + 2, c.high);
        int16_t status = 0;
        std::unique_ptr<TView> view = Loaded(bytes, status);
        EXPECT_EQ(status != stOk, c.refused) << c.what;
    }
}

TEST_F(StoredViews, ADialogsButtonsComeBackEnabledByTheCommandsOfTheirReader) {
    constexpr uint16_t cmFirst = 200, cmSecond = 201;  // below 256: they can be disabled
    // Both commands are enabled while the dialog is built and stored, so neither button is
    // disabled at that time.
    TView::EnableCommands({cmFirst, cmSecond});
    TDialog dialog(TRect(0, 0, 30, 10), "Dialog");
    dialog.DialogColors = dpCyanDialog;
    dialog.Insert(new TButton(TRect(2, 2, 12, 4), "~F~irst", cmFirst, bfDefault));
    dialog.Insert(new TButton(TRect(14, 2, 24, 4), "~S~econd", cmSecond, bfBroadcast));
    const std::string bytes = Stored(dialog);
    // Switched off between storing and loading: the second button can then be disabled only by the
    // commands in force when it is read.
    TView::DisableCommands({cmSecond});
    int16_t status = 0;
    std::unique_ptr<TView> view = Loaded(bytes, status);
    // The command set is shared by all views, so it is put right before the first ASSERT, which
    // could leave the test early.
    TView::EnableCommands({cmSecond});
    ASSERT_EQ(status, stOk);
    auto* d = dynamic_cast<TDialog*>(view.get());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->DialogColors, dpCyanDialog);
    // Subview 1 is the dialog's frame, so the buttons start at 2.
    auto* first = dynamic_cast<TButton*>(d->At(2));
    auto* second = dynamic_cast<TButton*>(d->At(3));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Title, "~F~irst");
    EXPECT_EQ(first->Command, cmFirst);
    EXPECT_TRUE(first->AmDefault);
    EXPECT_FALSE(first->GetState(sfDisabled));
    EXPECT_EQ(second->Flags, bfBroadcast);
    EXPECT_TRUE(second->GetState(sfDisabled));
}

TEST_F(StoredViews, GroupsNestedTooDeeplyAreRefused) {
    // The outer group counts as the first level, so the loop starts at 1 and a depth of 1 gives a
    // group with nothing in it.
    auto nested = [](int depth) {
        auto outer = std::make_unique<TGroup>(TRect(0, 0, 10, 10));
        TGroup* inner = outer.get();
        for (int i = 1; i < depth; ++i) {
            auto* g = new TGroup(TRect(0, 0, 10, 10));
            inner->Insert(g);
            inner = g;
        }
        return Stored(*outer);
    };
    int16_t status = 0;
    // The limit itself is still accepted; one level more is the first depth refused.
    EXPECT_NE(Loaded(nested(MaxStoredNesting), status), nullptr);
    EXPECT_EQ(status, stOk);
    Loaded(nested(MaxStoredNesting + 1), status);
    EXPECT_EQ(status, stReadError);
    Loaded(nested(2000), status);  // would run out of stack if read on
    EXPECT_EQ(status, stReadError);
}

TEST_F(StoredViews, AnObjectThatIsNoViewIsRefused) {
    TMemoryStream s;
    s.WriteStr("no view");
    const std::string record = s.Bytes();
    // Load takes in the whole string and succeeds, so the refusal can come only from the object
    // not being a view. Store stays empty because the record is put together by hand.
    struct Text : TStreamable {
        void Store(TStream&) const override {}
        static std::unique_ptr<TStreamable> Load(TStream& in) {
            in.ReadStr();
            return std::make_unique<Text>();
        }
    };
    ASSERT_TRUE(RegisterType(MakeStreamRec<Text>(900)));
    // The type number 900 is 0x0384, stored low byte first as 84 03.
    std::string bytes = "\x84\x03" + record;  // 900
    int16_t status = 0;
    EXPECT_EQ(Loaded(bytes, status), nullptr);
    EXPECT_EQ(status, stReadError);
}

}  // namespace
}  // namespace tv
