/*
 * Tries a key as Ctrl plus a letter first; such a key never falls back to the plain character
 * lookup.
 */
#include "tv/menus/menu_popup.h"

#include "tv/base/menu_keys.h"

namespace tv {

TMenuPopup::TMenuPopup(const TRect& bounds, std::unique_ptr<TMenu> menu) : TMenuBox(bounds, std::move(menu)) {}

TMenuItem* TMenuPopup::FindTypedItem(const KeyDownEvent& key) {
    if (uint8_t letter = GetCtrlChar(key.keyCode); letter != 0) return FindItem(letter);
    return TMenuBox::FindTypedItem(key);
}

}  // namespace tv
