// Messages to the user in the framework's message boxes.
#pragma once

#include <string_view>

namespace shell {

// An error box (title "Ошибка", one OK button) with a centred CP866 text.
void ShowError(std::string_view cp866);

}  // namespace shell
