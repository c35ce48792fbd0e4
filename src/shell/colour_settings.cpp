/*
 * Builds the table of groups and items for the colour dialog and runs that dialog on the current
 * display mode's palette. Each item pairs a CP866 label with a palette index. For dialogs and
 * windows the index is computed from a base and the label's position, so the order of those lists
 * is part of the data.
 */
#include "shell/colour_settings.h"

#include <string_view>

#include "shell/commands.h"
#include "shell/palettes.h"
#include "text/cp866.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/gadgets/color_dialog.h"

namespace shell {

using namespace text::literals;

namespace {

// The palettes' bases: the gray dialog's entries follow 32, the blue and
// cyan windows' start at 8 and 16.
constexpr uint8_t GrayDialog = 32, BlueWindow = 8, CyanWindow = 16;

// Position decides the index: label i sets entry 33 + i, from 33 for the first to 61 for the last.
// Inserting or moving a label shifts what the labels after it set.
constexpr std::string_view DialogItems[] = {
    "Рамка/фон"_cp,
    "Рамка иконки"_cp,
    "Бегунок прокрутки"_cp,
    "Кнопки прокрутки"_cp,
    "Статический текст"_cp,
    "Метка нормальная"_cp,
    "Метка отмеченная"_cp,
    "Метка подсвеченная"_cp,
    "Кнопка нормальная"_cp,
    "Кнопка предопределенная"_cp,
    "Кнопка отмеченная"_cp,
    "Кнопка закрытия"_cp,
    "Кнопка подсвеченная"_cp,
    "Тень кнопки"_cp,
    "Поле нормальное"_cp,
    "Поле отмеченое"_cp,
    "Поле подсвеченое"_cp,
    "Строка ввода нормальная"_cp,
    "Строка ввода отмеченная"_cp,
    "Расширенный ввод"_cp,
    "Кнопка истории"_cp,
    "Список истории ввода"_cp,
    "Бегунок прокрутки истории"_cp,
    "Кнопки прокрутки истории"_cp,
    "Список нормальный"_cp,
    "Текущий элемент"_cp,
    "Отмеченный элемент"_cp,
    "Разделитель списка"_cp,
    "Информационная панель"_cp,
};

// Shared by two groups: with base 8 the labels set entries 8 to 13, with base 16 entries 16 to 21.
constexpr std::string_view WindowItems[] = {
    "Рамка пассивная"_cp,  "Рамка активная"_cp,   "Пиктограммы окна"_cp,
    "Бегунок прокрутки"_cp, "Кнопки прокрутки"_cp, "Нормальный текст"_cp,
};

// The index is narrowed to eight bits; the largest one built here is 61.
tv::TColorItem Item(std::string_view name, int index) { return {std::string(name), uint8_t(index)}; }

// The dialog items from offset 1, the window items from offset 0.
std::vector<tv::TColorItem> DialogColours() {
    std::vector<tv::TColorItem> items;
    for (std::size_t i = 0; i < std::size(DialogItems); ++i) items.push_back(Item(DialogItems[i], GrayDialog + 1 + int(i)));
    return items;
}

std::vector<tv::TColorItem> WindowColours(uint8_t base) {
    std::vector<tv::TColorItem> items;
    for (std::size_t i = 0; i < std::size(WindowItems); ++i) items.push_back(Item(WindowItems[i], base + int(i)));
    return items;
}

}  // namespace

tv::TColorGroups ColourGroups() {
    std::vector<tv::TColorItem> calendar = WindowColours(CyanWindow);
    // Continues the cyan window's run, whose six labels end at 21.
    calendar.push_back(Item("Текущий день"_cp, 22));
    return {
        {std::string("Рабочий стол"_cp), {Item("Цвет"_cp, 1)}},
        {std::string("Меню"_cp),
         {Item("Hорма"_cp, 2), Item("Hе активно"_cp, 3), Item("Подсветка"_cp, 4), Item("Отмечено"_cp, 5),
          Item("Отмечено,не активно"_cp, 6), Item("Подсветка отметки  "_cp, 7)}},
        {std::string("Диалоги"_cp), DialogColours()},
        {std::string("Редактор"_cp), WindowColours(BlueWindow)},
        {std::string("Календарь"_cp), calendar},
    };
}

void ColourSettings() {
    // The dialog is constructed with an empty palette; the real one reaches it as the data of
    // ExecuteDialog.
    auto* dialog = new tv::TColorDialog(tv::TPalette(), ColourGroups());
    dialog->HelpCtx = hcColorDialog;
    tv::TProgram& app = *tv::TProgram::Application;
    // A reference into the palette table, not a copy: what the dialog stores through the pointer
    // is already in place, and only a redraw is left to do.
    tv::TPalette& palette = AppPalettes()[std::size_t(tv::TProgram::AppPalette)];
    if (app.ExecuteDialog(dialog, &palette) != tv::cmCancel) app.Redraw();
}

}  // namespace shell
