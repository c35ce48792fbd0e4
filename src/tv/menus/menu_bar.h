// The menu bar on the top line: titles that drop their submenus down.
#pragma once

#include "tv/menus/menu_view.h"

namespace tv {

class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu);

    void Draw() override;
    TRect GetItemRect(int index) const override;
};

}  // namespace tv
