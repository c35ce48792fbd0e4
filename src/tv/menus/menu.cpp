/*
 * Builds menu trees and walks them. Each submenu is owned by its title item, so copying an item
 * copies the whole tree below it, and both UpdateMenu and FindHotKey descend by recursion.
 */
#include "tv/menus/menu.h"

#include "tv/views/view.h"

namespace tv {

TMenuItem::TMenuItem(const TMenuItem& other)
    : Name(other.Name),
      Param(other.Param),
      KeyCode(other.KeyCode),
      Command(other.Command),
      HelpCtx(other.HelpCtx),
      Disabled(other.Disabled),
      SubMenu(other.SubMenu ? std::make_unique<TMenu>(*other.SubMenu) : nullptr) {}

TMenuItem& TMenuItem::operator=(const TMenuItem& other) {
    // The copy is finished before the old contents go, so assigning an item from this item's own
    // submenu works. The temporary selects the move assignment, which avoids calling this operator
    // again.
    if (this != &other) *this = TMenuItem(other);
    return *this;
}

// Defined here because destroying SubMenu needs the complete TMenu, which the header has only
// declared at that point.
TMenuItem::~TMenuItem() = default;

TMenuItem NewItem(std::string_view name, std::string_view param, uint16_t keyCode, uint16_t command,
                  uint16_t helpCtx) {
    TMenuItem item;
    item.Name = name;
    item.Param = param;
    item.KeyCode = keyCode;
    item.Command = command;
    item.HelpCtx = helpCtx;
    // A snapshot from the time of building; UpdateMenu brings it up to date later.
    item.Disabled = !TView::CommandEnabled(command);
    return item;
}

TMenuItem NewLine() { return TMenuItem(); }

TMenuItem NewSubMenu(std::string_view name, uint16_t helpCtx, std::vector<TMenuItem> items) {
    TMenuItem item;
    item.Name = name;
    item.HelpCtx = helpCtx;
    item.SubMenu = NewMenu(std::move(items));
    return item;
}

std::unique_ptr<TMenu> NewMenu(std::vector<TMenuItem> items) {
    auto menu = std::make_unique<TMenu>();
    menu->Items = std::move(items);
    return menu;
}

std::vector<TMenuItem> JoinItems(std::initializer_list<std::vector<TMenuItem>> lists) {
    std::vector<TMenuItem> all;
    // The elements of an initializer_list are const, so items are copied here, submenus included.
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

bool UpdateMenu(TMenu& menu) {
    bool changed = false;
    for (auto& item : menu.Items) {
        if (item.IsSeparator()) continue;
        if (item.SubMenu) {
            // The call stands left of the || so that later submenus are still updated after a
            // change has been found.
            changed = UpdateMenu(*item.SubMenu) || changed;
        } else {
            bool disabled = !TView::CommandEnabled(item.Command);
            if (disabled != item.Disabled) {
                item.Disabled = disabled;
                changed = true;
            }
        }
    }
    return changed;
}

TMenuItem* FindHotKey(TMenu& menu, uint16_t keyCode) {
    // Items without a key hold KeyCode 0, and the first enabled one would match.
    if (keyCode == 0) return nullptr;
    for (auto& item : menu.Items) {
        if (item.IsSeparator()) continue;
        if (item.SubMenu) {
            if (TMenuItem* found = FindHotKey(*item.SubMenu, keyCode)) return found;
        } else if (!item.Disabled && item.KeyCode == keyCode) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace tv
