#include "tv/system/clipboard_sequence.h"

#include <gtest/gtest.h>

#include "text/cp866.h"

namespace tv {
namespace {

using namespace text::literals;

TEST(Base64, PadsTheLastGroup) {
    struct Case {
        std::string_view in, out;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="},
                 {"\xff\xfe\xfd", "//79"}};
    for (const Case& c : cases) EXPECT_EQ(Base64(c.in), c.out) << c.in;
}

TEST(ClipboardSequence, CarriesTheTextAsUtf8) {
    // "Фидо\n" in UTF-8 is D0 A4 D0 B8 D0 B4 D0 BE 0A.
    EXPECT_EQ(ClipboardSequence(std::string("Фидо"_cp) + "\n"), "\x1b]52;c;0KTQuNC00L4K\x07");
}

}  // namespace
}  // namespace tv
