// The OSC 52 sequence that hands copied text to the terminal's clipboard.
#include <gtest/gtest.h>

#include <string>

#include "tv/system/os/terminal_driver.h"

namespace tv {
namespace {

TEST(ClipboardSequence, IsBase64OfTheTextInOsc52) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}, {"ёж\n", "0ZHQtgo="},
    };
    for (const auto& [text, base64] : cases) EXPECT_EQ(ClipboardSequence(text), "\x1b]52;c;" + base64 + "\x07") << text;
    EXPECT_EQ(ClipboardSequence(std::string(200000, 'x')), "");  // too long for terminals to take
}

}  // namespace
}  // namespace tv
