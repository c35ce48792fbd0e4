#include "shell/palettes.h"

namespace shell {
namespace {

// Entries 128-135, which the help window and its viewer map their colours to.
constexpr char HelpColor[] = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";
constexpr char HelpBlackWhite[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70";
constexpr char HelpMonochrome[] = "\x07\x0F\x07\x70\x70\x07\x0F\x70";

tv::TPalette Extended(int mode, const char* help) { return tv::StandardAppPalette(mode) + tv::TPalette(help, 8); }

}  // namespace

std::array<tv::TPalette, 3>& AppPalettes() {
    static std::array<tv::TPalette, 3> palettes{
        Extended(tv::apColor, HelpColor),
        Extended(tv::apBlackWhite, HelpBlackWhite),
        Extended(tv::apMonochrome, HelpMonochrome),
    };
    return palettes;
}

}  // namespace shell
