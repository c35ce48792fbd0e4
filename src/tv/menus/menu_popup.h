// A free-standing menu box that owns its menu and, besides typed hotkeys,
// answers to Ctrl plus an item's hotkey letter.
#pragma once

#include "tv/menus/menu_box.h"

namespace tv {

class TMenuPopup : public TMenuBox {
public:
    TMenuPopup(const TRect& bounds, std::unique_ptr<TMenu> menu);

protected:
    TMenuItem* FindTypedItem(const KeyDownEvent& key) override;
};

}  // namespace tv
