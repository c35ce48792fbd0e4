// Message texts filled by FormatStr.
#include <gtest/gtest.h>

#include "tv/base/format_str.h"
#include "tv/dialogs/param_text.h"

namespace {

using namespace tv;

TEST(FormatStr, DirectivesTakeTheArgumentsInOrder) {
    EXPECT_EQ(FormatStr("\x03%s был изменен.", {"A.TXT"}), "\x03" "A.TXT был изменен.");
    EXPECT_EQ(FormatStr("%s: %d of %d", {"file", 3L, 10L}), "file: 3 of 10");
    EXPECT_EQ(FormatStr("100%%", {}), "100%");
    EXPECT_EQ(FormatStr("%s and %s", {"one"}), "one and %s");  // nothing left for the second
    EXPECT_EQ(FormatStr("%x %", {"unused"}), "%x %");
    EXPECT_EQ(FormatStr("%s", {"50% off"}), "50% off");  // an argument is not read again
}

TEST(ParamText, ShowsItsFormatWithTheCurrentParameters) {
    TParamText t(TRect(0, 0, 30, 1), "Каталог %s, файлов: %s");
    t.SetParams({"/tmp", "12"});
    EXPECT_EQ(t.GetText(), "Каталог /tmp, файлов: 12");
}

}  // namespace
