// What the terminal sends the viewer: replies to its question, keys and
// mouse reports. Pure functions over the bytes read.
#pragma once

#include <optional>
#include <string_view>

#include "output_choice.h"

namespace vwr {

// A kitty graphics query, then primary device attributes: a terminal that
// speaks the graphics protocol answers the first before the second, and
// every terminal answers the second.
std::string_view QuestionForTerminal();

// Reads the replies out of what came back (possibly with typed keys around
// them). nullopt while the device attributes reply is not complete yet.
std::optional<QueryReplies> ParseQueryReplies(std::string_view bytes);

enum class InputMeaning {
    Nothing,     // only terminal replies, mouse motion, releases or the wheel
    Action,      // a key or a click: the viewer ends
    Incomplete,  // ends inside an escape sequence: wait briefly for the rest
};

// A lone Esc looks like the start of a sequence: after the short wait the
// caller passes `final` = true and it counts as a key.
InputMeaning ClassifyInput(std::string_view bytes, bool final);

}  // namespace vwr
