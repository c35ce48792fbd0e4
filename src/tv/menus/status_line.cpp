/*
 * Shows one row of key hints chosen by help context and turns clicks and keys into commands.
 * Update asks the top view for its context, and FindItems then points Items at the first matching
 * definition in Defs. Draw and ItemAt walk that list with the same widths, so what is drawn and
 * what a click hits must be changed together. Since Items and pressed_ point into Defs, changing
 * Defs requires a new FindItems call before the line is used again.
 */
#include "tv/menus/status_line.h"

#include "tv/base/commands.h"
#include "tv/base/draw_buffer.h"

namespace tv {
namespace {

// Same colour layout as the menus: entries 2-7 of the application palette.
const TPalette StatusPalette = "\x02\x03\x04\x05\x06\x07";

}  // namespace

TStatusItem NewStatusKey(std::string_view text, uint16_t keyCode, uint16_t command) {
    return TStatusItem{std::string(text), keyCode, command};
}

TStatusDef NewStatusDef(uint16_t min, uint16_t max, std::vector<TStatusItem> items) {
    return TStatusDef{min, max, std::move(items)};
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs) : TView(bounds), Defs(std::move(defs)) {
    Options |= ofPreProcess;
    EventMask |= evBroadcast;
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    // Must come after Defs is filled; it picks the definition for context 0 until the first
    // Update.
    FindItems();
}

const TPalette* TStatusLine::GetPalette() const { return &StatusPalette; }

void TStatusLine::FindItems() {
    Items = nullptr;
    for (const auto& def : Defs) {
        // Both ends are included and the first match wins, so a narrow range must stand before a
        // wide one that covers it. Without a match Items stays null and the line is drawn blank.
        if (CurrentHelpCtx >= def.Min && CurrentHelpCtx <= def.Max) {
            Items = &def.Items;
            return;
        }
    }
}

void TStatusLine::Draw() {
    TDrawBuffer b;
    uint16_t normal = GetColor(0x0301), select = GetColor(0x0604);
    uint16_t normalDisabled = GetColor(0x0202), selectDisabled = GetColor(0x0505);
    b.MoveChar(0, ' ', uint8_t(normal), Size.X);
    if (Items) {
        int x = 0;
        for (const auto& item : *Items) {
            if (item.Text.empty()) continue;
            int len = CStrLen(item.Text);
            // The text fills x + 1 to x + len, so its last character must lie inside the line. An
            // item of 7 visible characters takes 9 cells with its blanks, and the next starts at x
            // + 9.
            if (x + len < Size.X) {
                bool mine = &item == pressed_;
                uint16_t color = CommandEnabled(item.Command) ? (mine ? select : normal)
                                                              : (mine ? selectDisabled : normalDisabled);
                b.MoveChar(x, ' ', uint8_t(color), 1);
                b.MoveCStr(x + 1, item.Text, color);
                b.MoveChar(x + len + 1, ' ', uint8_t(color), 1);
            }
            x += len + 2;
        }
    }
    WriteLine(0, 0, Size.X, 1, b);
}

const TStatusItem* TStatusLine::ItemAt(TPoint local) const {
    if (!Items || local.Y != 0) return nullptr;
    int x = 0;
    for (const auto& item : *Items) {
        if (item.Text.empty()) continue;
        int end = x + CStrLen(item.Text) + 2;
        if (local.X >= x && local.X < end) return &item;
        x = end;
    }
    return nullptr;
}

void TStatusLine::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            pressed_ = nullptr;
            do {
                // Followed while the button is held, so dragging to another item moves the
                // highlight and dragging off the line picks nothing.
                const TStatusItem* under = ItemAt(MakeLocal(event.mouse.where));
                if (under != pressed_) {
                    pressed_ = under;
                    DrawView();
                }
            } while (MouseEvent(event, evMouseMove));
            const TStatusItem* shown = pressed_;
            pressed_ = nullptr;
            // A disabled item is highlighted under the mouse but posts nothing.
            if (shown && CommandEnabled(shown->Command)) PutCommand(shown->Command);
            ClearEvent(event);
            DrawView();
            break;
        }
        case evKeyDown:
            if (!Items) break;
            for (const auto& item : *Items) {
                if (event.keyDown.keyCode == item.KeyCode && CommandEnabled(item.Command)) {
                    // The key event is rewritten in place and not cleared, so it travels on as the
                    // command. Items without text match here as well.
                    event.what = evCommand;
                    event.message.command = item.Command;
                    event.message.infoPtr = nullptr;
                    return;
                }
            }
            break;
        case evBroadcast:
            if (event.message.command == cmCommandSetChanged) DrawView();
            break;
        default:
            break;
    }
}

void TStatusLine::Update() {
    TView* top = TopView();
    uint16_t ctx = top ? top->GetHelpCtx() : hcNoContext;
    if (ctx != CurrentHelpCtx) {
        CurrentHelpCtx = ctx;
        FindItems();
        DrawView();
    }
}

}  // namespace tv
