#include "shell/about_box.h"

#include <memory>

#include "shell/commands.h"
#include "text/cp866.h"
#include "tv/app/desktop.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/static_text.h"

namespace shell {

using namespace text::literals;

namespace {

// Ten lines of 38 columns: a seated dog holding a diskette on the left,
// the name and the credits on the right. The first six lines and the last
// four are two texts; the second lies in front of the first one's empty rows.
constexpr std::string_view PictureTop =
    "    __     __\r"
    "   /  \\___/  \\  ───══ Marvolin ══───\r"
    "   \\_/ o o \\_/    Гипертекстовый\r"
    "    |   ^   |     справочник по\r"
    "     \\ \\_/ /      технологии FidoNet\r"
    "   __/`---'\\__    на русском языке"_cp;
constexpr std::string_view PictureBottom =
    " /  .-----.  \\\r"
    "|  (|  o  |)  |\r"
    "|   |_____|   |   Version 1.0, 1997\r"
    " \\__/     \\__/"_cp;

}  // namespace

void ShowAboutBox() {
    tv::TRect r(0, 0, 40, 15);
    auto* box = new tv::TDialog(r, "О программе"_cp);
    box->HelpCtx = hcAbout;
    box->Options |= tv::ofCentered;

    r.Grow(-1, -1);
    r.B.Y -= 3;
    box->Insert(new tv::TStaticText(r, PictureTop));
    r.A.Y += 6;
    box->Insert(new tv::TStaticText(r, PictureBottom));
    box->Insert(new tv::TButton(tv::TRect(15, 12, 25, 14), "Да~л~ьше"_cp, tv::cmOK, tv::bfDefault));

    std::unique_ptr<tv::TView> shown(tv::TProgram::Application->ValidView(box));
    if (shown != nullptr) tv::TProgram::DeskTop->ExecView(shown.get());
}

}  // namespace shell
