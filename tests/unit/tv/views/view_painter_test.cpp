/*
 * Checks what reaches the screen when overlapping views are painted: clipping, covering, shadows,
 * the cursor and how much is sent to the driver. The tests insert windows into the application,
 * paint, and read characters and attributes back from the headless driver. Window bounds are
 * relative to the desktop, which begins at screen row 1, so screen rows are one higher than
 * desktop rows.
 */
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "tv/views/window.h"

namespace tv {
namespace {

using testing::ProgramTest;

// Fills its whole extent with one character in one attribute.
class Fill : public TView {
public:
    Fill(TRect r, uint8_t ch, uint8_t attr = 0x4E) : TView(r), ch_(ch), attr_(attr) {}
    void Draw() override {
        TDrawBuffer b;
        // One row is built and WriteLine repeats it for the full height.
        b.MoveChar(0, ch_, attr_, Size.X);
        WriteLine(0, 0, Size.X, Size.Y, b);
    }

private:
    uint8_t ch_, attr_;
};

class Painter : public ProgramTest {};

TEST_F(Painter, ViewsAreClippedToEveryOwner) {
    auto* w = new TWindow(TRect(10, 4, 30, 12), "", wnNoNumber);  // desktop row 4 = screen row 5
    w->Insert(new Fill(TRect(15, 2, 60, 30), 'X'));               // runs far past the window
    app.InsertWindow(w);
    Paint();
    EXPECT_EQ(driver.cell(25, 7).ch, 'X');
    EXPECT_EQ(driver.cell(29, 7).ch, 'X');
    EXPECT_NE(driver.cell(30, 7).ch, 'X');  // right of the window
    EXPECT_EQ(driver.cell(29, 12).ch, 'X');
    EXPECT_NE(driver.cell(29, 13).ch, 'X');  // below it
    int xs = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 80; ++x) xs += driver.cell(x, y).ch == 'X';
    // Columns 25 to 29 and rows 7 to 12 are what the window leaves of the fill. Counting the whole
    // screen also catches stray cells elsewhere.
    EXPECT_EQ(xs, 5 * 6);
}

TEST_F(Painter, TheFrontWindowCoversTheOneBehind) {
    auto* back = new TWindow(TRect(0, 0, 30, 10), "", wnNoNumber);
    back->Insert(new Fill(TRect(1, 1, 29, 9), 'B'));
    auto* front = new TWindow(TRect(20, 5, 50, 15), "", wnNoNumber);
    front->Insert(new Fill(TRect(1, 1, 29, 9), 'F'));
    app.InsertWindow(back);
    app.InsertWindow(front);
    Paint();
    EXPECT_EQ(driver.cell(5, 3).ch, 'B');
    EXPECT_EQ(driver.cell(25, 8).ch, 'F');  // both want this cell
    front->PutInFrontOf(nullptr);            // behind everything, even the background
    // Selecting back accompanies the reordering; the shared cell must then show the window that
    // was covered.
    back->Select();
    Paint();
    EXPECT_EQ(driver.cell(25, 8).ch, 'B');
}

TEST_F(Painter, AShadowDarkensTwoColumnsRightAndOneRowBelow) {
    auto* w = new TWindow(TRect(10, 5, 30, 12), "", wnNoNumber);  // screen rows 6-12
    app.InsertWindow(w);
    Paint();
    // Taken at the left edge, well away from the window and its shadow.
    const uint8_t pattern = driver.cell(0, 10).ch;  // the desktop's
    for (int y = 7; y <= 13; ++y)
        for (int x = 30; x <= 31; ++x) {
            EXPECT_EQ(driver.attrAt(x, y), 0x08) << x << "," << y;
            EXPECT_EQ(driver.cell(x, y).ch, pattern);  // characters kept
        }
    for (int x = 12; x <= 31; ++x) EXPECT_EQ(driver.attrAt(x, 13), 0x08) << x;
    EXPECT_NE(driver.attrAt(30, 6), 0x08);  // the first row casts none
    // The bottom shadow starts two columns in from the window's left edge at 10, so column 11
    // stays clear.
    EXPECT_NE(driver.attrAt(11, 13), 0x08);
    EXPECT_NE(driver.attrAt(32, 8), 0x08);
}

// Builds its own driver to get the monochrome mode. The cells where a shadow would fall must keep
// the plain desktop attribute.
TEST(PainterMonochrome, CastsNoShadows) {
    HeadlessDriver driver({80, 25}, DisplayMode::Monochrome);
    TApplication app(driver);
    app.InitViews();
    app.InsertWindow(new TWindow(TRect(10, 5, 30, 12), "", wnNoNumber));
    app.RedrawScreen();
    const uint8_t desktop = driver.attrAt(0, 10);
    for (int y = 7; y <= 13; ++y) EXPECT_EQ(driver.attrAt(30, y), desktop) << y;
    for (int x = 12; x <= 31; ++x) EXPECT_EQ(driver.attrAt(x, 13), desktop) << x;
}

TEST_F(Painter, ShadowsStayInsideTheOwner) {
    auto* w = new TWindow(TRect(62, 16, 80, 23), "", wnNoNumber);  // touches the desktop's corner
    app.InsertWindow(w);
    Paint();
    // The window ends on the desktop's last row, so its bottom shadow would fall on screen row 24,
    // outside the owner.
    for (int x = 0; x < 80; ++x) EXPECT_NE(driver.attrAt(x, 24), 0x08) << x;  // the row below the desktop
}

TEST_F(Painter, OnlyChangedCellsReachTheDriverAndUnchangedFramesAreNotSent) {
    auto* w = new TWindow(TRect(10, 5, 30, 12), "", wnNoNumber);
    app.InsertWindow(w);
    driver.key('x').run([&] { EXPECT_EQ(driver.cellsChangedByLastPresent(), 80u * 23u); });  // all but the two empty bar rows
    const int before = driver.presentCount();
    // Two keys are handled, yet the count may rise by one alone: a key that changes nothing must
    // not cost a frame.
    driver.key('y').key('z').run([&] { EXPECT_EQ(driver.presentCount(), before + 1); });  // keys change nothing
    Run();
    w->MoveTo(11, 5);
    // The window has moved one column, so its sides and shadow differ while most of the screen is
    // the same.
    driver.key('x').run([&] {
        const std::size_t changed = driver.cellsChangedByLastPresent();
        EXPECT_GT(changed, 0u);
        EXPECT_LT(changed, 100u);  // the edges that moved, not the screen
    });
    Run();
}

TEST_F(Painter, TheFocusedCursorShowsUnlessCovered) {
    class Editor : public TView {
    public:
        explicit Editor(TRect r) : TView(r) {
            Options |= ofSelectable;
            ShowCursor();
            SetCursor(3, 1);
        }
    };
    auto* w = new TWindow(TRect(0, 0, 30, 10), "", wnNoNumber);
    auto* editor = new Editor(TRect(1, 1, 29, 9));
    w->Insert(editor);
    app.InsertWindow(w);
    Paint();
    // Window (0, 0), editor (1, 1) and cursor (3, 1) add up to (4, 2), and the desktop's offset
    // makes that screen row 3.
    EXPECT_EQ(driver.cursorPosition(), (TPoint{4, 3}));
    EXPECT_EQ(driver.cursorShape(), CursorShape::Underline);
    editor->BlockCursor();
    Paint();
    EXPECT_EQ(driver.cursorShape(), CursorShape::Block);
    // A view in front of the window, not selectable, over the cursor cell.
    TProgram::DeskTop->Insert(new Fill(TRect(2, 1, 8, 4), 'O'));
    Paint();
    // The fill covers desktop columns 2 to 7 and rows 1 to 3, which include the cursor at (4, 2).
    // It is not selectable, so the editor keeps the focus and the covering alone hides the cursor.
    EXPECT_EQ(driver.cursorShape(), CursorShape::Hidden);
}

}  // namespace
}  // namespace tv
