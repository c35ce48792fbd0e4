#include "tv/menus/menu_view.h"

#include "text/hotkey.h"
#include "tv/base/commands.h"
#include "tv/base/menu_keys.h"
#include "tv/menus/menu_box.h"
#include "tv/views/group.h"

namespace tv {
namespace {

// Menu colours 1-6: normal, disabled, hotkey, highlighted, highlighted
// disabled, highlighted hotkey; entries 2-7 of the application palette.
const TPalette MenuPalette = "\x02\x03\x04\x05\x06\x07";

}  // namespace

TMenuView::TMenuView(const TRect& bounds, std::unique_ptr<TMenu> menu)
    : TView(bounds), Menu(menu.get()), ownedMenu_(std::move(menu)) {
    EventMask |= evBroadcast;
}

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), Menu(menu), ParentMenu(parentMenu) {
    EventMask |= evBroadcast;
}

TMenuItem* TMenuView::CurrentItem() {
    if (!Menu || Current < 0 || Current >= int(Menu->Items.size())) return nullptr;
    return &Menu->Items[std::size_t(Current)];
}

int TMenuView::IndexOf(const TMenuItem* item) const {
    for (std::size_t i = 0; i < Menu->Items.size(); ++i)
        if (&Menu->Items[i] == item) return int(i);
    return -1;
}

TMenuItem* TMenuView::FindItem(uint8_t ch) {
    if (!Menu) return nullptr;
    uint8_t wanted = text::HotkeyLetter(ch);
    if (wanted == 0) return nullptr;
    for (auto& item : Menu->Items) {
        if (item.IsSeparator() || item.Disabled) continue;
        if (tv::HotKey(item.Name) == wanted) return &item;
    }
    return nullptr;
}

TMenuItem* TMenuView::HotKey(uint16_t keyCode) { return Menu ? FindHotKey(*Menu, keyCode) : nullptr; }

TMenuItem* TMenuView::FindTypedItem(const KeyDownEvent& key) { return FindItem(key.charCode()); }

TMenuView* TMenuView::TopMenu() {
    TMenuView* top = this;
    while (top->ParentMenu) top = top->ParentMenu;
    return top;
}

TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu) {
    return new TMenuBox(bounds, menu, parentMenu);
}

uint16_t TMenuView::GetHelpCtx() {
    for (TMenuView* m = this; m; m = m->ParentMenu) {
        TMenuItem* item = m->CurrentItem();
        if (item && !item->IsSeparator() && item->HelpCtx != hcNoContext) return item->HelpCtx;
    }
    return hcNoContext;
}

const TPalette* TMenuView::GetPalette() const { return &MenuPalette; }

uint16_t TMenuView::ItemColor(const TMenuItem& item, bool highlighted) const {
    if (item.Disabled) return highlighted ? GetColor(0x0505) : GetColor(0x0202);
    return highlighted ? GetColor(0x0604) : GetColor(0x0301);
}

void TMenuView::TrackKey(bool forwards) {
    if (Current < 0) return;
    int n = int(Menu->Items.size());
    for (int step = 0; step < n; ++step) {
        Current = (Current + (forwards ? 1 : n - 1)) % n;
        if (!Menu->Items[std::size_t(Current)].IsSeparator()) return;
    }
}

void TMenuView::TrackMouse(const TEvent& event, bool& mouseActive) {
    TPoint mouse = MakeLocal(event.mouse.where);
    for (int i = 0; i < int(Menu->Items.size()); ++i) {
        if (GetItemRect(i).Contains(mouse)) {
            Current = i;
            mouseActive = true;
            return;
        }
    }
    Current = -1;
}

bool TMenuView::MouseInOwner(const TEvent& event) const {
    if (!ParentMenu || !ParentMenu->IsBar() || ParentMenu->Current < 0) return false;
    TPoint mouse = ParentMenu->MakeLocal(event.mouse.where);
    return ParentMenu->GetItemRect(ParentMenu->Current).Contains(mouse);
}

bool TMenuView::MouseInMenus(const TEvent& event) const {
    for (TMenuView* m = ParentMenu; m; m = m->ParentMenu)
        if (m->MouseInView(event.mouse.where)) return true;
    return false;
}

uint16_t TMenuView::Execute() {
    enum Action { doNothing, doSelect, doReturn };
    if (!Menu) return 0;
    // Items made before commands were disabled, or between two idle turns,
    // must not open enabled.
    if (UpdateMenu(*Menu)) DrawView();
    bool autoSelect = false;
    bool mouseActive = false;
    uint16_t result = 0;
    int itemShown = -1;
    Action action;
    TEvent e;
    Current = Menu->Items.empty() ? -1 : Menu->Default;
    do {
        action = doNothing;
        GetEvent(e);
        switch (e.what) {
            case evMouseDown:
                if (MouseInView(e.mouse.where) || MouseInOwner(e)) {
                    TrackMouse(e, mouseActive);
                    if (IsBar()) autoSelect = true;
                } else {
                    action = doReturn;
                }
                break;
            case evMouseUp:
                TrackMouse(e, mouseActive);
                if (MouseInOwner(e)) {
                    Current = Menu->Default;
                } else if (CurrentItem() && !CurrentItem()->IsSeparator()) {
                    action = doSelect;
                } else if (mouseActive || MouseInView(e.mouse.where)) {
                    action = doReturn;
                } else {
                    Current = Menu->Items.empty() ? -1 : Menu->Default;
                }
                break;
            case evMouseMove:
                if (e.mouse.buttons != 0) {
                    TrackMouse(e, mouseActive);
                    if (!(MouseInView(e.mouse.where) || MouseInOwner(e)) && MouseInMenus(e)) action = doReturn;
                }
                break;
            case evKeyDown: {
                uint16_t key = e.keyDown.keyCode;
                switch (key) {
                    case kbUp:
                    case kbDown:
                        if (!IsBar()) TrackKey(key == kbDown);
                        else if (key == kbDown) autoSelect = true;
                        break;
                    case kbLeft:
                    case kbRight:
                        if (!ParentMenu) TrackKey(key == kbRight);
                        else action = doReturn;
                        break;
                    case kbHome:
                    case kbEnd:
                        if (!IsBar() && !Menu->Items.empty()) {
                            Current = 0;
                            if (key == kbEnd) TrackKey(false);
                        }
                        break;
                    case kbEnter:
                        if (IsBar()) autoSelect = true;
                        action = doSelect;
                        break;
                    case kbEsc:
                        action = doReturn;
                        if (!ParentMenu || !ParentMenu->IsBar()) ClearEvent(e);
                        break;
                    default: {
                        TMenuView* target = this;
                        TMenuItem* p;
                        if (uint8_t alt = GetAltChar(e.keyDown.keyCode); alt != 0) {
                            target = TopMenu();
                            p = target->FindItem(alt);
                        } else {
                            p = FindTypedItem(e.keyDown);
                        }
                        if (!p) {
                            p = TopMenu()->HotKey(e.keyDown.keyCode);
                            if (p && CommandEnabled(p->Command)) {
                                result = p->Command;
                                action = doReturn;
                            }
                        } else if (target == this) {
                            if (IsBar()) autoSelect = true;
                            action = doSelect;
                            Current = IndexOf(p);
                        } else if (ParentMenu != target || ParentMenu->CurrentItem() != p) {
                            action = doReturn;
                        }
                    }
                }
                break;
            }
            case evCommand:
                if (e.message.command == cmMenu) {
                    autoSelect = false;
                    if (ParentMenu) action = doReturn;
                } else {
                    action = doReturn;
                }
                break;
            default:
                break;
        }

        if (itemShown != Current) {
            itemShown = Current;
            DrawView();
        }

        TMenuItem* item = CurrentItem();
        if ((action == doSelect || (action == doNothing && autoSelect)) && item && !item->IsSeparator()) {
            if (item->SubMenu) {
                // A press or drag goes on to the box that opens, which tracks it.
                if (e.what & (evMouseDown | evMouseMove)) PutEvent(e);
                TRect r = GetItemRect(Current);
                r.A.X += Origin.X;
                r.A.Y = r.B.Y + Origin.Y;
                r.B = Owner->Size;
                if (IsBar()) r.A.X--;
                std::unique_ptr<TView> box(TopMenu()->NewSubView(r, item->SubMenu.get(), this));
                result = Owner->ExecView(box.get());
            } else if (action == doSelect) {
                result = item->Command;
            }
        }

        if (result != 0 && CommandEnabled(result)) {
            action = doReturn;
            ClearEvent(e);
        } else {
            result = 0;
        }
    } while (action != doReturn);

    if (e.what != evNothing && (ParentMenu || e.what == evCommand)) PutEvent(e);
    if (Current >= 0) {
        Menu->Default = Current;
        Current = -1;
        DrawView();
    }
    return result;
}

void TMenuView::OpenFromEvent(TEvent& event) {
    PutEvent(event);
    uint16_t command = Owner->ExecView(this);
    if (command != 0 && CommandEnabled(command)) PutCommand(command);
    ClearEvent(event);
}

void TMenuView::HandleEvent(TEvent& event) {
    if (!Menu) return;
    switch (event.what) {
        case evMouseDown:
            OpenFromEvent(event);
            break;
        case evKeyDown:
            if (FindItem(GetAltChar(event.keyDown.keyCode))) {
                OpenFromEvent(event);
            } else if (TMenuItem* p = HotKey(event.keyDown.keyCode); p && CommandEnabled(p->Command)) {
                PutCommand(p->Command);
                ClearEvent(event);
            }
            break;
        case evCommand:
            if (event.message.command == cmMenu) OpenFromEvent(event);
            break;
        case evBroadcast:
            if (event.message.command == cmCommandSetChanged && UpdateMenu(*Menu)) DrawView();
            break;
        default:
            break;
    }
}

}  // namespace tv
