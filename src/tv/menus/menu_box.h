// A framed drop-down box of menu items with a shadow; it sizes itself to
// its items inside the bounds it is given.
#pragma once

#include "tv/menus/menu_view.h"

namespace tv {

class TMenuBox : public TMenuView {
public:
    TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

    void Draw() override;
    TRect GetItemRect(int index) const override;

protected:
    // For pop-up menus, which own their menu.
    TMenuBox(const TRect& bounds, std::unique_ptr<TMenu> menu);

private:
    void Setup();
};

}  // namespace tv
