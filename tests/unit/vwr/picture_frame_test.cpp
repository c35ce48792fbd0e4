// Pictures as characters for a terminal without colours.
#include "picture_frame.h"

#include <gtest/gtest.h>

namespace {

vwr::Picture Grey(int w, int h, std::initializer_list<uint8_t> levels) {
    vwr::Picture p;
    p.width = w;
    p.height = h;
    for (uint8_t l : levels) p.rgba.insert(p.rgba.end(), {l, l, l, 255});
    return p;
}

TEST(AsciiPicture, DarkToLightIsSparseToDenseOverThePicturesOwnRange) {
    const vwr::RenderOptions ascii{vwr::Output::Ascii, false, {}};
    struct Case {
        const char* what;
        vwr::Picture picture;
        vwr::Placement place;
        const char* text;
    };
    const Case cases[] = {
        {"black and white", Grey(2, 1, {0, 255}), {0, 0, 2, 1}, " @"},
        {"a ramp", Grey(5, 1, {0, 60, 120, 180, 240}), {0, 0, 5, 1}, " :+#@"},
        // only its own range counts: dark grey to darker grey still spans it all
        {"a dark picture", Grey(2, 1, {10, 40}), {0, 0, 2, 1}, " @"},
        {"one flat colour", Grey(2, 1, {90, 90}), {0, 0, 2, 1}, "  "},
        {"cells average their pixels", Grey(4, 2, {0, 0, 255, 255, 0, 0, 255, 255}), {0, 0, 2, 1}, " @"},
        {"more cells than pixels", Grey(1, 2, {0, 255}), {0, 0, 2, 4}, "  \n  \n@@\n@@"},
    };
    for (const Case& c : cases) EXPECT_EQ(vwr::RenderPicture(c.picture, c.place, {}, ascii), c.text) << c.what;
}

}  // namespace
