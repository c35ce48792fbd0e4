// The common behaviour of the menu bar, drop-down boxes and pop-up menus:
// item lookup by hotkey and key code, the help context of the highlighted
// item, and the modal run that tracks keys and mouse while a menu is open.
#pragma once

#include <memory>

#include "tv/menus/menu.h"
#include "tv/views/view.h"

namespace tv {

class TMenuView : public TView {
public:
    // Owns the menu (menu bar, pop-up menu).
    TMenuView(const TRect& bounds, std::unique_ptr<TMenu> menu);
    // Shows a menu owned elsewhere (a submenu's box).
    TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

    // Runs the menu until an item is chosen (its command) or the menu is left
    // (0). Every event is taken through GetEvent, so the program's own
    // GetEvent sees it.
    uint16_t Execute() override;
    // The first enabled, named item whose hotkey matches ch, both sides
    // folded by HotkeyLetter; nullptr when none or ch is 0.
    TMenuItem* FindItem(uint8_t ch);
    virtual TRect GetItemRect(int index) const = 0;
    uint16_t GetHelpCtx() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    TMenuItem* HotKey(uint16_t keyCode);
    virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

    TMenu* Menu;
    TMenuView* ParentMenu = nullptr;
    int Current = -1;  // index of the highlighted item, -1 for none

protected:
    // The item a typed key picks while this menu runs; pop-up menus add
    // Ctrl+letter.
    virtual TMenuItem* FindTypedItem(const KeyDownEvent& key);
    TMenuItem* CurrentItem();
    // The three colour pairs of a row: normal, highlighted, and their
    // disabled forms.
    uint16_t ItemColor(const TMenuItem& item, bool highlighted) const;

private:
    struct Run;  // the state of one Execute
    void OnMouseDown(Run& run);
    void OnMouseUp(Run& run);
    void OnMouseMove(Run& run);
    void OnKey(Run& run);
    void OnTypedKey(Run& run);
    void OnCommand(Run& run);
    void TakeCurrent(Run& run);
    uint16_t RunSubMenu(TMenuItem& item, TEvent& event);
    void OpenFromEvent(TEvent& event);
    void TrackKey(bool forwards);
    void TrackMouse(const TEvent& event, bool& mouseActive);
    bool MouseInOwner(const TEvent& event) const;
    bool MouseInMenus(const TEvent& event) const;
    TMenuView* TopMenu();
    bool IsBar() const { return Size.Y == 1; }
    int IndexOf(const TMenuItem* item) const;

    std::unique_ptr<TMenu> ownedMenu_;
};

}  // namespace tv
