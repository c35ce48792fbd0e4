/*
 * Asks for a line number in a modal dialog that is built anew for each call. The text goes into a
 * record of one length byte and ten characters, ExecuteDialog runs the dialog on it, and the
 * answer is read back from the same bytes. Nothing here checks that the text is a number.
 */
#include "shell/go_to_line_dialog.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/cp866.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/input_line.h"
#include "tv/dialogs/label.h"

namespace shell {

using namespace text::literals;

namespace {

constexpr int NumberLength = 10;

}  // namespace

uint16_t AskLineNumber(std::string& line) {
    auto* d = new tv::TDialog(tv::TRect(0, 0, 32, 8), "Перейти к строке"_cp);
    d->Options |= tv::ofCentered;
    auto* input = new tv::TInputLine(tv::TRect(3, 3, 17, 4), NumberLength);
    d->Insert(input);
    d->Insert(new tv::TLabel(tv::TRect(2, 2, 17, 3), "~Н~омер строки"_cp, input));
    d->Insert(new tv::TButton(tv::TRect(19, 2, 29, 4), "О~К~"_cp, tv::cmOK, tv::bfDefault));
    d->Insert(new tv::TButton(tv::TRect(19, 5, 29, 7), "Отмена"_cp, tv::cmCancel, tv::bfNormal));
    d->SelectNext(false);
    std::array<unsigned char, NumberLength + 1> data{};
    // Longer text is cut to fit: of 14 characters the first 10 go in.
    const std::size_t n = std::min<std::size_t>(line.size(), NumberLength);
    data[0] = uint8_t(n);
    std::memcpy(data.data() + 1, line.data(), n);
    const uint16_t result = tv::TProgram::Application->ExecuteDialog(d, data.data());
    if (result != tv::cmCancel) line.assign(reinterpret_cast<const char*>(data.data() + 1), data[0]);
    return result;
}

}  // namespace shell
