// The terminal's clipboard sequence (OSC 52), built as a pure function so
// that its bytes can be checked without a terminal.
#pragma once

#include <string>
#include <string_view>

namespace tv {

std::string Base64(std::string_view bytes);
// ESC ] 52 ; c ; <the text as UTF-8, in base64> BEL: sets the clipboard.
std::string ClipboardSequence(std::string_view cp866);

}  // namespace tv
