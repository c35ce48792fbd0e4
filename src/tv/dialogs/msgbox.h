// Message boxes: a small modal dialog with a text and a row of buttons. The
// kind gives the title ("Ошибка", "Информация", ...), the button flags the
// buttons ("~Д~а", "~Н~ет", "Да~л~ьше", "Отмена"). The text is filled by
// FormatStr; a leading character 3 centres it. Esc gives cmCancel.
#pragma once

#include <initializer_list>

#include "tv/base/format_str.h"
#include "tv/base/rect.h"

namespace tv {

// Kinds (the low two bits).
constexpr uint16_t mfWarning = 0x0000, mfError = 0x0001, mfInformation = 0x0002, mfConfirmation = 0x0003;
// Buttons, shown left to right in this order.
constexpr uint16_t mfYesButton = 0x0100, mfNoButton = 0x0200, mfOKButton = 0x0400, mfCancelButton = 0x0800;
constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
constexpr uint16_t mfOKCancel = mfOKButton | mfCancelButton;

// 40 x 9, centred on the desktop. Returns the command of the button pressed.
uint16_t MessageBox(std::string_view msg, std::initializer_list<FormatArg> params, uint16_t options);
inline uint16_t MessageBox(std::string_view msg, uint16_t options) { return MessageBox(msg, {}, options); }

// The same in the given rectangle of the desktop.
uint16_t MessageBoxRect(const TRect& r, std::string_view msg, std::initializer_list<FormatArg> params,
                        uint16_t options);

}  // namespace tv
