#include "tv/gadgets/calculator.h"

#include "text/cp866.h"
#include "tv/dialogs/button.h"
#include "tv/gadgets/calc_display.h"

namespace tv {

using namespace text::literals;

namespace {

// Row by row, four to a row; 27 deletes the last character, 241 changes the sign.
constexpr std::string_view KeyLabels = "C\x1B%\xF1" "789/" "456*" "123-" "0.=+";

}  // namespace

TCalculator::TCalculator() : TDialog(TRect(5, 3, 29, 18), "Калькулятор"_cp) {
    Options |= ofFirstClick;
    for (int i = 0; i < int(KeyLabels.size()); ++i) {
        const int x = (i % 4) * 5 + 2, y = (i / 4) * 2 + 4;
        auto* key = new TButton(TRect(x, y, x + 5, y + 2), KeyLabels.substr(std::size_t(i), 1), cmCalcButton,
                                bfNormal | bfBroadcast);
        key->Options &= uint16_t(~ofSelectable);
        Insert(key);
    }
    Display = new TCalcDisplay(TRect(3, 2, 21, 3));
    Insert(Display);
}

}  // namespace tv
