/*
 * Checks the application palettes and the way a colour index becomes a screen attribute. A view
 * looks the index up in its own palette and hands the result to its owner, up to the root, whose
 * entries are the attributes. The tests build such owner chains by hand, then with a real window
 * and program.
 */
#include <gtest/gtest.h>

#include "tv/app/program.h"
#include "tv/base/palette.h"
#include "tv/system/core/headless_driver.h"
#include "tv/views/group.h"
#include "tv/views/scroll_bar.h"
#include "tv/views/window.h"

namespace tv {
namespace {

// Entries count from 1, the string from 0. The cast keeps attributes above 0x7F from turning
// negative where char is signed.
uint8_t Entry(int mode, int i) { return uint8_t(StandardAppPalette(mode)[std::size_t(i - 1)]); }

TEST(StandardAppPalette, HasTheClassicEntriesInEachMode) {
    for (int mode : {apColor, apBlackWhite, apMonochrome}) EXPECT_EQ(StandardAppPalette(mode).size(), 127u);
    struct Case {
        int mode, entry;
        uint8_t attr;
    } cases[] = {
        {apColor, 1, 0x71},  {apColor, 2, 0x70},   {apColor, 7, 0x24},   {apColor, 8, 0x17},
        {apColor, 9, 0x1F},  {apColor, 10, 0x1A},  {apColor, 15, 0x1F},  {apColor, 16, 0x37},
        {apColor, 24, 0x70}, {apColor, 32, 0x70},  {apColor, 63, 0x00},  {apColor, 64, 0x17},
        {apColor, 96, 0x37}, {apColor, 127, 0x00}, {apBlackWhite, 1, 0x70}, {apBlackWhite, 8, 0x07},
        {apBlackWhite, 9, 0x0F}, {apMonochrome, 1, 0x70}, {apMonochrome, 2, 0x07}, {apMonochrome, 9, 0x0F},
    };
    for (const Case& c : cases) EXPECT_EQ(Entry(c.mode, c.entry), c.attr) << "mode " << c.mode << " entry " << c.entry;
}

// A view with a palette of its own, to build chains of any depth.
class PaletteView : public TGroup {
public:
    PaletteView(TPalette palette) : TGroup(TRect(0, 0, 10, 10)), palette_(std::move(palette)) {}
    // Null means no palette at all: indices then go to the owner unchanged, where an empty palette
    // would have every index out of range.
    const TPalette* GetPalette() const override { return palette_.empty() ? nullptr : &palette_; }

private:
    TPalette palette_;
};

TEST(GetColor, MapsThroughEveryOwnerToTheRoot) {
    PaletteView root(std::string("\x11\x22\x33\x44", 4));
    auto* middle = new PaletteView("\x04\x02");  // 1 -> 4, 2 -> 2
    auto* plain = new PaletteView("");           // passes indices on
    auto* leaf = new PaletteView("\x02\x01\x05");
    root.Insert(middle);
    middle->Insert(plain);
    plain->Insert(leaf);
    EXPECT_EQ(leaf->MapColor(1), 0x22);  // leaf 1 -> 2 -> middle 2 -> root 2
    EXPECT_EQ(leaf->MapColor(2), 0x44);  // leaf 2 -> 1 -> middle 4 -> root 4
    // The two bytes are mapped one by one: low 1 gives 0x22, high 2 gives 0x44.
    EXPECT_EQ(leaf->GetColor(0x0201), 0x4422);
    EXPECT_EQ(plain->MapColor(2), 0x22);
}

TEST(GetColor, OutOfRangeGivesTheErrorAttribute) {
    PaletteView root(std::string("\x11\x22", 2));
    auto* leaf = new PaletteView("\x01\x09");  // 2 -> 9: beyond the root's palette
    root.Insert(leaf);
    EXPECT_EQ(leaf->MapColor(3), TView::ErrorAttr);  // beyond its own palette
    EXPECT_EQ(leaf->MapColor(2), TView::ErrorAttr);  // beyond the owner's
    // There is no entry 0, so it is an error and not the first colour.
    EXPECT_EQ(leaf->MapColor(0), TView::ErrorAttr);
    EXPECT_EQ(leaf->MapColor(1), 0x11);
    EXPECT_EQ(TView::ErrorAttr, 0xCF);
}

TEST(GetColor, ScrollBarOfAGrayWindowInTheApplication) {
    HeadlessDriver driver;
    TProgram program(driver);
    auto* w = new TWindow(TRect(0, 0, 20, 10), "", wnNoNumber);
    w->Palette = wpGrayWindow;
    TScrollBar* bar = w->StandardScrollBar(sbVertical);
    // Inserted straight into the program, so no desktop stands between the window's palette and
    // the application's.
    program.Insert(w);
    // Scroll bar 1 -> window 4 -> application 27; 2 -> window 5 -> 28.
    EXPECT_EQ(bar->MapColor(1), Entry(apColor, 27));
    EXPECT_EQ(bar->MapColor(2), Entry(apColor, 28));
}

TEST(AppPalette, FollowsTheDriversDisplayMode) {
    struct Case {
        DisplayMode mode;
        int palette;
    } cases[] = {{DisplayMode::Color, apColor}, {DisplayMode::BlackWhite, apBlackWhite},
                 {DisplayMode::Monochrome, apMonochrome}};
    for (const Case& c : cases) {
        // The palette is chosen as the program is built, so each mode needs a new driver and
        // program.
        HeadlessDriver driver({80, 25}, c.mode);
        TProgram program(driver);
        EXPECT_EQ(TProgram::AppPalette, c.palette);
        // Compares addresses: the program hands out the shared table, not a copy.
        EXPECT_EQ(program.GetPalette(), &StandardAppPalette(c.palette));
    }
}

}  // namespace
}  // namespace tv
