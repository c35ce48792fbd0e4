// The viewer's bytes in the locale's codeset: UTF-8 passes as it is, an
// 8-bit codeset gets its own bytes, and what it lacks an ASCII stand-in.
// Pure.
#pragma once

#include <string>
#include <string_view>

#include "tv/system/os/terminal_charset.h"

namespace vwr {

// Text or a whole frame (escape sequences are ASCII and stay as they are).
std::string InCodeset(std::string_view utf8, const tv::TerminalCharset& charset);

// The block and shade characters a picture may be drawn with in an 8-bit
// codeset: those of ▀▄█▌▐░▒▓ that it has.
std::u32string CodesetBlocks(const tv::TerminalCharset& charset);

}  // namespace vwr
