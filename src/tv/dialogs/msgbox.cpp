/*
 * Turns a set of option bits into a modal dialog and returns the command that ended it. MessageBox
 * only works out a centred rectangle; MessageBoxRect builds the dialog, its text and its row of
 * buttons, then hands it to the desktop. The low two bits choose the title and the higher flags
 * choose the buttons, so one options word carries both.
 */
#include "tv/dialogs/msgbox.h"

#include <array>
#include <memory>
#include <vector>

#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/static_text.h"

namespace tv {

using namespace text::literals;

namespace {

constexpr int ButtonWidth = 10, ButtonGap = 2;

struct ButtonKind {
    uint16_t flag;
    std::string_view title;
    uint16_t command;
};

const std::array<ButtonKind, 4> Buttons = {{
    {mfYesButton, "~Д~а"_cp, cmYes},
    {mfNoButton, "~Н~ет"_cp, cmNo},
    {mfOKButton, "Да~л~ьше"_cp, cmOK},
    {mfCancelButton, "Отмена"_cp, cmCancel},
}};

std::string_view TitleOf(uint16_t options) {
    switch (options & 0x03) {
        case mfError: return "Ошибка"_cp;
        case mfInformation: return "Информация"_cp;
        case mfConfirmation: return "Подтверждение"_cp;
        default: return "Предупреждение"_cp;
    }
}

}  // namespace

uint16_t MessageBoxRect(const TRect& r, std::string_view msg, std::initializer_list<FormatArg> params,
                        uint16_t options) {
    // The desktop runs the dialog, so without one the caller gets the answer that Esc would give.
    if (TProgram::DeskTop == nullptr) return cmCancel;
    auto dialog = std::make_unique<TDialog>(r, TitleOf(options));
    dialog->Insert(new TStaticText(TRect(3, 2, dialog->Size.X - 2, dialog->Size.Y - 3), FormatStr(msg, params)));

    std::vector<TButton*> row;
    // Starts one gap short because each button adds a gap after itself. Three buttons give -2 + 3
    // * 12 = 34, and in a 40-column dialog the row starts at x = 3.
    int width = -ButtonGap;
    for (const ButtonKind& kind : Buttons) {
        if (!(options & kind.flag)) continue;
        row.push_back(new TButton(TRect(0, 0, ButtonWidth, 2), kind.title, kind.command, bfNormal));
        width += ButtonWidth + ButtonGap;
    }
    int x = (dialog->Size.X - width) / 2;
    for (TButton* button : row) {
        dialog->Insert(button);
        button->MoveTo(x, dialog->Size.Y - 3);
        x += ButtonWidth + ButtonGap;
    }
    dialog->SelectNext(false);
    return TProgram::DeskTop->ExecView(dialog.get());
}

uint16_t MessageBox(std::string_view msg, std::initializer_list<FormatArg> params, uint16_t options) {
    // Without a desktop the box's own size stands in, so the shift is zero. On an 80 x 23 desktop
    // the box moves by (20, 7).
    const TPoint desk = TProgram::DeskTop != nullptr ? TProgram::DeskTop->Size : TPoint{40, 9};
    TRect r(0, 0, 40, 9);
    r.Move((desk.X - r.B.X) / 2, (desk.Y - r.B.Y) / 2);
    return MessageBoxRect(r, msg, params, options);
}

}  // namespace tv
