// The menu tree of the menu bar.
#include "shell/commands.h"
#include "shell/marvolin_app.h"
#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/menus/menu_bar.h"
#include "tv/menus/menu_standard_items.h"

namespace shell {

using namespace text::literals;
using tv::NewItem;
using tv::NewLine;
using tv::NewSubMenu;
using tv::kbNoKey;

namespace {

// The first title is the one character 240 (Ё) between the hotkey marks;
// Alt+Space opens it.
constexpr char SystemMenuTitle[] = "~\xF0~";

// Each item names its command and the help context that F1 opens while it is highlighted. The key
// text, such as "F7", is only shown; the key code beside it does the work, so change both
// together. Most shell commands end in MarvolinApp::HandleEvent, but cmAboutProgram and cmIntroNet
// are taken earlier, in GetEvent, by TakeHelpRequest. The F in the FidoNet title must stay its
// hotkey, because StartupShow opens that menu with a pending Alt-F. The three search items start
// disabled through StartupDisabled.
std::unique_ptr<tv::TMenu> BuildMenuTree() {
    return tv::NewMenu({
        NewSubMenu(SystemMenuTitle, hcSystemMenu,
                   {
                       NewItem("~О~ программе"_cp, "", kbNoKey, cmAbout, hcAbout),
                       NewLine(),
                       NewItem("Ка~л~ендарь"_cp, "", kbNoKey, cmCalendar, hcCalendar),
                       NewItem("~К~алькулятор"_cp, "", kbNoKey, cmCalculator, hcCalculator),
                   }),
        NewSubMenu("~Ф~айл"_cp, hcFileMenu, tv::StdFileMenuItems()),
        NewSubMenu("~Р~едактор"_cp, hcEditorMenu,
                   tv::JoinItems({
                       tv::StdEditMenuItems(),
                       {NewLine(), NewItem("~П~росмотр clipboard"_cp, "", kbNoKey, cmShowClip, hcShowClip)},
                   })),
        NewSubMenu("~П~оиск"_cp, hcSearchMenu,
                   {
                       NewItem("~И~скать"_cp, "F7", tv::kbF7, tv::cmFind, hcFind),
                       NewItem("~З~аменить"_cp, "", kbNoKey, tv::cmReplace, hcReplace),
                       NewItem("П~р~одолжить поиск"_cp, "Shift+F7", tv::kbShiftF7, tv::cmSearchAgain,
                               hcSearchAgain),
                   }),
        NewSubMenu("~F~idoNet", hcFidoNetMenu,
                   {
                       NewItem("~О~ Marvolin и его авторах"_cp, "", kbNoKey, cmAboutProgram, hcAboutProgram),
                       NewItem("~З~накомство с FidoNet"_cp, "", kbNoKey, cmIntroNet, hcIntroNet),
                       NewItem("Э~м~блема FidoNet"_cp, "", kbNoKey, cmEmblem, hcEmblem),
                       NewLine(),
                       NewItem("~П~оиск в справочнике..."_cp, "", kbNoKey, cmSearchReference, hcSearchReference),
                   }),
        NewSubMenu("~О~кна"_cp, hcWindowsMenu, tv::StdWindowMenuItems()),
        NewSubMenu("~Н~астройки"_cp, hcSettingsMenu,
                   {
                       NewItem("~М~ышь..."_cp, "", kbNoKey, cmMouse, hcMouse),
                       NewItem("~Ц~вета..."_cp, "", kbNoKey, cmColors, hcColors),
                       NewLine(),
                       NewItem("~З~апомнить состояние"_cp, "", kbNoKey, cmSaveDesktop, hcSaveDesktop),
                       NewItem("~В~осстановить состояние"_cp, "", kbNoKey, cmRestoreDesktop, hcRestoreDesktop),
                   }),
    });
}

}  // namespace

// Cuts the full extent down to its top row: on an 80 by 25 screen the bar covers (0, 0) to (80,
// 1), the lower edge not included. The clock, inserted later by the constructor, covers the last
// nine columns of this row, so long titles there would be hidden.
void MarvolinApp::InitMenuBar() {
    tv::TRect r = GetExtent();
    r.B.Y = r.A.Y + 1;
    MenuBar = new tv::TMenuBar(r, BuildMenuTree());
}

}  // namespace shell
