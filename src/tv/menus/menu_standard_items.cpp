/*
 * Builds the items of the standard File, Edit and Window menus as lists that a caller can put into
 * its own menu. Each call makes a new list, so changing one result leaves later ones as they were.
 * An item carries its text, key label, key code, command and help context side by side.
 */
#include "tv/menus/menu_standard_items.h"

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/system/core/types.h"

namespace tv {

using namespace text::literals;

std::vector<TMenuItem> StdFileMenuItems() {
    // The label is only text and the key code is what gets matched, so the two must change
    // together. An empty label goes with kbNoKey.
    return {
        NewItem("~Н~овый"_cp, "Shift+F4", kbShiftF4, cmNew, hcNew),
        NewItem("~О~ткрыть..."_cp, "F3", kbF3, cmOpen, hcOpen),
        NewItem("~С~охранить"_cp, "F2", kbF2, cmSave, hcSave),
        NewItem("Сохранить ~к~ак..."_cp, "", kbNoKey, cmSaveAs, hcSaveAs),
        NewLine(),
        NewItem("~И~зменить директорию..."_cp, "", kbNoKey, cmChangeDir, hcChangeDir),
        NewItem("Временный выход в ~D~OS"_cp, "", kbNoKey, cmDosShell, hcDosShell),
        NewItem("В~ы~ход"_cp, "Alt+X", kbAltX, cmQuit, hcExit),
    };
}

std::vector<TMenuItem> StdEditMenuItems() {
    // The tildes mark the hotkey letter. The letters differ within this list because a lookup
    // stops at the first match.
    return {
        NewItem("~О~ткат"_cp, "Alt+BkSp", kbAltBack, cmUndo, hcUndo),
        NewLine(),
        NewItem("В~ы~резать"_cp, "Shift+Del", kbShiftDel, cmCut, hcCut),
        NewItem("~К~опировать"_cp, "Ctrl+Ins", kbCtrlIns, cmCopy, hcCopy),
        NewItem("~В~ставить"_cp, "Shift+Ins", kbShiftIns, cmPaste, hcPaste),
        NewItem("У~д~алить"_cp, "Ctrl+Del", kbCtrlDel, cmClear, hcClear),
    };
}

std::vector<TMenuItem> StdWindowMenuItems() {
    // A new item here needs a letter that no other item of the list marks.
    return {
        NewItem("Уложить ~ч~ерепицей"_cp, "", kbNoKey, cmTile, hcTile),
        NewItem("Уложить ~к~аскадом"_cp, "", kbNoKey, cmCascade, hcCascade),
        NewItem("Закрыть ~в~се"_cp, "", kbNoKey, cmCloseAll, hcCloseAll),
        NewLine(),
        NewItem("~Р~азмер/Перемещение"_cp, "Ctrl+F5", kbCtrlF5, cmResize, hcResize),
        NewItem("~М~аксимизировать"_cp, "F5", kbF5, cmZoom, hcZoom),
        NewItem("~С~ледующее"_cp, "F6", kbF6, cmNext, hcNext),
        NewItem("~П~редыдущее"_cp, "Shift+F6", kbShiftF6, cmPrev, hcPrev),
        NewItem("~З~акрыть"_cp, "Alt+F3", kbAltF3, cmClose, hcClose),
    };
}

}  // namespace tv
