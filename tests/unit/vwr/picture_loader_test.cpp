// Loading PNG bytes: the pixels and the title of a good file, and an error,
// never a crash, for everything else.
#include "picture_loader.h"

#include <gtest/gtest.h>

#include "png_fixture.h"

namespace {

using vwr::LoadError;
using vwr_test::MakePng;

TEST(PictureLoader, GivesThePixelsTopDownAsRgba) {
    vwr::Picture p;
    ASSERT_EQ(vwr::LoadPicture(MakePng(3, 2), p), LoadError::None);
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    ASSERT_EQ(p.rgba.size(), 24u);
    // top left: no red, no green; bottom right: both full.
    EXPECT_EQ(p.rgba[0], 0);
    EXPECT_EQ(p.rgba[1], 0);
    EXPECT_EQ(p.rgba[20], 255);
    EXPECT_EQ(p.rgba[21], 255);
    EXPECT_EQ(p.rgba[23], 255);
    EXPECT_EQ(p.title, "");
}

TEST(PictureLoader, RefusesWhatIsNoWholePng) {
    const std::string good = MakePng(16, 16);
    std::string badCrc = good;
    badCrc[29] ^= 0x01;  // inside IHDR's CRC
    std::string badData = good;
    badData[good.size() - 20] ^= 0x55;  // inside the compressed pixels
    // IHDR claiming 100000 x 100000 pixels, with a correct CRC.
    const std::string hugeHeader = vwr_test::Chunk(
        "IHDR", vwr_test::BigEndian(100000) + vwr_test::BigEndian(100000) + std::string("\x08\x06\0\0\0", 5));
    const std::string huge = good.substr(0, 8) + hugeHeader + good.substr(33);
    // A chunk that claims nearly 2 GB in a file of a few hundred bytes (the
    // fuzzer found that libpng allocates the claimed length first).
    const std::string claimsTooMuch = good.substr(0, 33) + vwr_test::BigEndian(0x74455874) + "tEXtTitle" + good.substr(33);
    struct Case {
        const char* what;
        std::string bytes;
        LoadError error;
    };
    const Case cases[] = {
        {"empty", "", LoadError::NotPng},
        {"text", "hello, world", LoadError::NotPng},
        {"a GIF", "GIF89a\x01\x00\x01\x00", LoadError::NotPng},
        {"the signature alone", good.substr(0, 8), LoadError::Damaged},
        {"cut in the header", good.substr(0, 20), LoadError::Damaged},
        {"cut in the pixels", good.substr(0, good.size() - 30), LoadError::Damaged},
        {"a wrong CRC", badCrc, LoadError::Damaged},
        {"changed pixel data", badData, LoadError::Damaged},
        {"too large to allocate", huge, LoadError::TooLarge},
        {"a chunk longer than the file", claimsTooMuch, LoadError::Damaged},
    };
    for (const Case& c : cases) {
        vwr::Picture p;
        EXPECT_EQ(vwr::LoadPicture(c.bytes, p), c.error) << c.what;
        EXPECT_TRUE(p.rgba.empty()) << c.what;
    }
}

TEST(PictureTitle, ComesFromTheTitleChunkAndIsSafeForATerminal) {
    const std::string png = MakePng(2, 2);
    using vwr_test::TitleItxt;
    using vwr_test::TitleText;
    using vwr_test::WithChunk;
    struct Case {
        const char* what;
        std::string bytes;
        const char* title;
    };
    const Case cases[] = {
        {"UTF-8 in iTXt", WithChunk(png, TitleItxt("Карта узлов FidoNet")), "Карта узлов FidoNet"},
        {"Latin-1 in tEXt", WithChunk(png, TitleText("Caf\xe9")), "Café"},
        {"escapes taken out", WithChunk(png, TitleItxt("a\x1b]0;pwned\x07" "b\x1b[2Jc\r\n")), "a]0;pwnedb[2Jc"},
        {"C1 controls taken out", WithChunk(png, TitleItxt("x\xc2\x9b" "1my")), "x1my"},
        {"broken UTF-8 left out", WithChunk(png, TitleItxt("Кар\xd1\xe0\x80\xaf\xed\xa0\x80та")), "Карта"},
        {"UTF-8 cut at the end", WithChunk(png, TitleItxt("ок\xd0")), "ок"},
        {"a compressed iTXt is not read", WithChunk(png, TitleItxt("x\x9c", 1)), ""},
        {"another keyword", WithChunk(png, vwr_test::Chunk("tEXt", std::string("Author\0me", 9))), ""},
        {"a chunk longer than the file", WithChunk(png, vwr_test::BigEndian(0x7fffffff) + "tEXt"), ""},
        {"none", png, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(vwr::PictureTitle(c.bytes), c.title) << c.what;
    vwr::Picture p;
    ASSERT_EQ(vwr::LoadPicture(cases[0].bytes, p), LoadError::None);
    EXPECT_EQ(p.title, "Карта узлов FidoNet");
    EXPECT_EQ(p.description, "");
    // the legend comes from "Description" the same way
    const std::string legend = vwr_test::Chunk("iTXt", std::string("Description\0\0\0ru\0\0", 18) + "1 Зона\x1b[2J");
    ASSERT_EQ(vwr::LoadPicture(WithChunk(cases[0].bytes, legend), p), LoadError::None);
    EXPECT_EQ(p.title, "Карта узлов FidoNet");
    EXPECT_EQ(p.description, "1 Зона[2J");
}

}  // namespace
