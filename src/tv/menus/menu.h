// The data of a menu: items, separators and submenus, built once with
// NewItem / NewLine / NewSubMenu / NewMenu and owned by the menu view.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct TMenu;

// One row of a menu. A separator has an empty Name; a submenu title has
// Command 0 and a SubMenu.
struct TMenuItem {
    std::string Name;   // CP866, one ~hotkey~ mark
    std::string Param;  // key label shown at the right, may be empty
    uint16_t KeyCode = 0;
    uint16_t Command = 0;
    uint16_t HelpCtx = 0;
    bool Disabled = false;
    std::unique_ptr<TMenu> SubMenu;

    TMenuItem() = default;
    TMenuItem(const TMenuItem& other);
    TMenuItem& operator=(const TMenuItem& other);
    TMenuItem(TMenuItem&&) noexcept = default;
    TMenuItem& operator=(TMenuItem&&) noexcept = default;
    ~TMenuItem();

    bool IsSeparator() const { return Name.empty(); }
    bool IsSubMenu() const { return !Name.empty() && Command == 0; }
};

struct TMenu {
    std::vector<TMenuItem> Items;
    int Default = 0;  // index of the item highlighted when the menu opens
};

TMenuItem NewItem(std::string_view name, std::string_view param, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx);
TMenuItem NewLine();
TMenuItem NewSubMenu(std::string_view name, uint16_t helpCtx, std::vector<TMenuItem> items);
std::unique_ptr<TMenu> NewMenu(std::vector<TMenuItem> items);

// Appends the items of each list in turn: lets a caller splice a standard
// list into a submenu.
std::vector<TMenuItem> JoinItems(std::initializer_list<std::vector<TMenuItem>> lists);

// Disabled := !CommandEnabled for every command item, through submenus.
// True when any item changed.
bool UpdateMenu(TMenu& menu);

// The first enabled command item, through submenus, whose key code is
// keyCode; nullptr for kbNoKey or none.
TMenuItem* FindHotKey(TMenu& menu, uint16_t keyCode);

}  // namespace tv
