/*
 * Runs menus as nested modal loops and, between runs, turns clicks, Alt letters and key codes into
 * opened menus or posted commands. HandleEvent passes an opening event to OpenFromEvent, which
 * puts it back so that Execute reads it again. A turn of Execute lets a handler record its
 * decision in Run, redraws a changed highlight, then has TakeCurrent open a submenu or take a
 * command. A submenu runs its own Execute inside RunSubMenu; its command climbs back as the
 * result, while an event that made it close is put back for the parent.
 */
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

// Menu is declared before ownedMenu_, so it takes the raw pointer before the move empties the
// argument.
TMenuView::TMenuView(const TRect& bounds, std::unique_ptr<TMenu> menu)
    : TView(bounds), Menu(menu.get()), ownedMenu_(std::move(menu)) {
    // Needed for cmCommandSetChanged, on which HandleEvent updates the menu.
    EventMask |= evBroadcast;
}

// ownedMenu_ stays empty here, so the menu must outlive this view.
TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), Menu(menu), ParentMenu(parentMenu) {
    EventMask |= evBroadcast;
}

TMenuItem* TMenuView::CurrentItem() {
    if (!Menu || Current < 0 || Current >= int(Menu->Items.size())) return nullptr;
    return &Menu->Items[std::size_t(Current)];
}

// Compares addresses, so the item must point into this menu's own Items; an equal copy gives -1.
int TMenuView::IndexOf(const TMenuItem* item) const {
    for (std::size_t i = 0; i < Menu->Items.size(); ++i)
        if (&Menu->Items[i] == item) return int(i);
    return -1;
}

TMenuItem* TMenuView::FindItem(uint8_t ch) {
    if (!Menu) return nullptr;
    uint8_t wanted = text::HotkeyLetter(ch);
    if (wanted == 0) return nullptr;
    // Of two enabled items with the same letter only the first can be reached by it.
    for (auto& item : Menu->Items) {
        if (item.IsSeparator() || item.Disabled) continue;
        // The qualifier is needed because the member HotKey would hide the free function.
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
    // Climbs from this box towards the top, so an item without a context of its own takes that of
    // the item it was opened from.
    for (TMenuView* m = this; m; m = m->ParentMenu) {
        TMenuItem* item = m->CurrentItem();
        if (item && !item->IsSeparator() && item->HelpCtx != hcNoContext) return item->HelpCtx;
    }
    return hcNoContext;
}

const TPalette* TMenuView::GetPalette() const { return &MenuPalette; }

// The low byte is the text colour and the high byte the hotkey's: 0x0604 gives entry 4 for the
// text and 6 for the letter. Disabled rows use one entry for both, so their letter does not stand
// out.
uint16_t TMenuView::ItemColor(const TMenuItem& item, bool highlighted) const {
    if (item.Disabled) return highlighted ? GetColor(0x0505) : GetColor(0x0202);
    return highlighted ? GetColor(0x0604) : GetColor(0x0301);
}

void TMenuView::TrackKey(bool forwards) {
    if (Current < 0) return;
    int n = int(Menu->Items.size());
    for (int step = 0; step < n; ++step) {
        // Adding n - 1 steps back without going negative: with 5 items, 0 becomes (0 + 4) % 5 = 4.
        // The loop ends after n steps even if all items are separators.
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
    // A miss drops the highlight but leaves mouseActive set, so OnMouseUp can tell a drag that
    // left the items from one that never reached them.
    Current = -1;
}

// True over the bar title whose submenu is open, which counts as part of the drop-down when the
// mouse is tracked.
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

// One Execute: what its turns share.
struct TMenuView::Run {
    enum Action { doNothing, doSelect, doReturn };
    TEvent event;
    Action action = doNothing;  // what the current turn decided
    bool autoSelect = false;    // open the highlighted submenu without Enter
    bool mouseActive = false;   // the mouse has been over an item
    uint16_t result = 0;
};

uint16_t TMenuView::Execute() {
    if (!Menu) return 0;
    // Items made before commands were disabled, or between two idle turns,
    // must not open enabled.
    if (UpdateMenu(*Menu)) DrawView();
    Run run;
    int itemShown = -1;
    Current = Menu->Items.empty() ? -1 : Menu->Default;
    do {
        run.action = Run::doNothing;
        GetEvent(run.event);
        switch (run.event.what) {
            case evMouseDown: OnMouseDown(run); break;
            case evMouseUp: OnMouseUp(run); break;
            case evMouseMove: OnMouseMove(run); break;
            case evKeyDown: OnKey(run); break;
            case evCommand: OnCommand(run); break;
            default: break;
        }
        // Drawn before TakeCurrent, because a submenu opened there runs to its end before this
        // loop can draw again.
        if (itemShown != Current) {
            itemShown = Current;
            DrawView();
        }
        TakeCurrent(run);
        // A disabled command is dropped and the menu stays open. An enabled one ends this level,
        // and the parent then gets it from RunSubMenu and ends too.
        if (run.result != 0 && CommandEnabled(run.result)) {
            run.action = Run::doReturn;
            ClearEvent(run.event);
        } else {
            run.result = 0;
        }
    } while (run.action != Run::doReturn);

    // The event that closed a submenu goes to its parent: Left in a drop-down returns here, the
    // bar reads Left again, moves one title back and, with autoSelect on, opens that one. A top
    // menu passes on only commands.
    if (run.event.what != evNothing && (ParentMenu || run.event.what == evCommand)) PutEvent(run.event);
    if (Current >= 0) {
        // Remembered so that the next run of this menu starts on the same item.
        Menu->Default = Current;
        Current = -1;
        DrawView();
    }
    return run.result;
}

void TMenuView::OnMouseDown(Run& run) {
    if (MouseInView(run.event.mouse.where) || MouseInOwner(run.event)) {
        TrackMouse(run.event, run.mouseActive);
        // From now on the bar drops the submenu of whichever title is highlighted.
        if (IsBar()) run.autoSelect = true;
    } else {
        run.action = Run::doReturn;
    }
}

void TMenuView::OnMouseUp(Run& run) {
    TrackMouse(run.event, run.mouseActive);
    if (MouseInOwner(run.event)) {
        // Releasing the button on the open title keeps the drop-down open and highlights its
        // default item.
        Current = Menu->Default;
    } else if (CurrentItem() && !CurrentItem()->IsSeparator()) {
        run.action = Run::doSelect;
    } else if (run.mouseActive || MouseInView(run.event.mouse.where)) {
        // A release on a separator or the frame, or off the items after a drag across them, closes
        // the menu. A mouse that never reached an item leaves it open.
        run.action = Run::doReturn;
    } else {
        Current = Menu->Items.empty() ? -1 : Menu->Default;
    }
}

void TMenuView::OnMouseMove(Run& run) {
    if (run.event.mouse.buttons == 0) return;
    TrackMouse(run.event, run.mouseActive);
    const bool here = MouseInView(run.event.mouse.where) || MouseInOwner(run.event);
    // Back over a parent menu, this box closes and the move is put back for the parent to track.
    // Outside all menus it stays open.
    if (!here && MouseInMenus(run.event)) run.action = Run::doReturn;
}

void TMenuView::OnKey(Run& run) {
    const uint16_t key = run.event.keyDown.keyCode;
    switch (key) {
        case kbUp:
        case kbDown:
            if (!IsBar()) TrackKey(key == kbDown);
            else if (key == kbDown) run.autoSelect = true;
            break;
        case kbLeft:
        case kbRight:
            // A menu without a parent moves its own highlight. A submenu returns and leaves the
            // key to its parent.
            if (!ParentMenu) TrackKey(key == kbRight);
            else run.action = Run::doReturn;
            break;
        case kbHome:
        case kbEnd:
            if (!IsBar() && !Menu->Items.empty()) {
                Current = 0;
                // One step back from the first item wraps to the last one that is no separator.
                if (key == kbEnd) TrackKey(false);
            }
            break;
        case kbEnter:
            if (IsBar()) run.autoSelect = true;
            run.action = Run::doSelect;
            break;
        case kbEsc:
            run.action = Run::doReturn;
            // Directly under the bar the key is kept, so the bar reads it too and one Esc closes
            // both. Elsewhere it is used up and only this level closes.
            if (!ParentMenu || !ParentMenu->IsBar()) ClearEvent(run.event);
            break;
        default: OnTypedKey(run); break;
    }
}

// Alt and a letter looks among the bar's titles; other keys among this
// menu's items, then the key codes of the whole tree.
void TMenuView::OnTypedKey(Run& run) {
    const KeyDownEvent& key = run.event.keyDown;
    TMenuView* target = this;
    TMenuItem* p;
    if (uint8_t alt = GetAltChar(key.keyCode); alt != 0) {
        // In a drop-down, the letter of the title already open changes nothing. For another title
        // the box returns, and the bar reads the key again and finds it among its own items.
        target = TopMenu();
        p = target->FindItem(alt);
    } else {
        p = FindTypedItem(key);
    }
    if (!p) {
        p = TopMenu()->HotKey(key.keyCode);
        if (p && CommandEnabled(p->Command)) {
            run.result = p->Command;
            run.action = Run::doReturn;
        }
    } else if (target == this) {
        if (IsBar()) run.autoSelect = true;
        run.action = Run::doSelect;
        Current = IndexOf(p);
    } else if (ParentMenu != target || ParentMenu->CurrentItem() != p) {
        run.action = Run::doReturn;  // another title: the bar opens it
    }
}

void TMenuView::OnCommand(Run& run) {
    if (run.event.message.command == cmMenu) {
        // The top menu stays open with its submenus closed: each submenu returns and puts cmMenu
        // back for its parent.
        run.autoSelect = false;
        if (ParentMenu) run.action = Run::doReturn;
    } else {
        run.action = Run::doReturn;
    }
}

// The highlighted item, when this turn chose it or the menu opens submenus
// by itself: its submenu runs, or its command becomes the result.
void TMenuView::TakeCurrent(Run& run) {
    TMenuItem* item = CurrentItem();
    // autoSelect opens submenus only; a command also needs doSelect, or merely moving the
    // highlight would run it.
    const bool chosen = run.action == Run::doSelect || (run.action == Run::doNothing && run.autoSelect);
    if (!chosen || !item || item->IsSeparator()) return;
    if (item->SubMenu) run.result = RunSubMenu(*item, run.event);
    else if (run.action == Run::doSelect) run.result = item->Command;
}

uint16_t TMenuView::RunSubMenu(TMenuItem& item, TEvent& event) {
    // A press or drag goes on to the box that opens, which tracks it.
    if (event.what & (evMouseDown | evMouseMove)) PutEvent(event);
    // Turns the item's local rectangle into the owner's coordinates, starting one row below the
    // item. For item 2 of a box at (4, 1) the rectangle starts at (2, 3) and ends at row 4, so the
    // new box starts at (6, 5). The far corner is only the limit within which the box sizes
    // itself.
    TRect r = GetItemRect(Current);
    r.A.X += Origin.X;
    r.A.Y = r.B.Y + Origin.Y;
    r.B = Owner->Size;
    if (IsBar()) r.A.X--;
    // Asking the top menu lets an override of NewSubView there choose the box at every depth. The
    // box is destroyed on return, while the submenu stays with its item.
    std::unique_ptr<TView> box(TopMenu()->NewSubView(r, item.SubMenu.get(), this));
    return Owner->ExecView(box.get());
}

void TMenuView::OpenFromEvent(TEvent& event) {
    // Execute takes the event through GetEvent, so the same click or key that opens the menu also
    // picks the title.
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
            // Alt letters open the menu, and they come before the key codes of the items. A key
            // that is no Alt letter gives 0, which FindItem answers with nullptr.
            if (FindItem(GetAltChar(event.keyDown.keyCode))) {
                OpenFromEvent(event);
            } else if (TMenuItem* p = HotKey(event.keyDown.keyCode); p && CommandEnabled(p->Command)) {
                // A key code posts its command without opening the menu.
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
