/*
 * Draws a caption and passes the focus to the control in Link. Clicks and hotkeys go through
 * FocusLink, while focus broadcasts update Light, which picks the colours in Draw. The link is not
 * owned or deleted here and may be null.
 */
#include "tv/dialogs/label.h"

#include "text/hotkey.h"
#include "tv/base/commands.h"
#include "tv/base/menu_keys.h"
#include "tv/views/group.h"

namespace tv {

TLabel::TLabel(const TRect& bounds, std::string_view text, TView* link) : TStaticText(bounds, text), Link(link) {
    // Both passes are needed: Alt with the hotkey can act before the focused view, the bare letter
    // only after it.
    Options |= ofPreProcess | ofPostProcess;
    EventMask |= evBroadcast;
}

const TPalette* TLabel::GetPalette() const {
    // normal text, selected text, normal hotkey, selected hotkey
    static const TPalette palette = "\x07\x08\x09\x09";
    return &palette;
}

void TLabel::Draw() {
    const uint16_t colors = Light ? GetColor(0x0402) : GetColor(0x0301);
    TDrawBuffer b;
    b.MoveChar(0, ' ', uint8_t(colors), Size.X);
    b.MoveCStr(1, Text, colors);
    WriteLine(0, 0, Size.X, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
    // A link that is disabled or not selectable keeps its state, but the event is still used up.
    if (Link != nullptr && (Link->Options & ofSelectable) && !Link->GetState(sfDisabled)) Link->Focus();
    ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
    TStaticText::HandleEvent(event);
    if (event.what == evMouseDown) {
        FocusLink(event);
    } else if (event.what == evKeyDown) {
        const uint8_t hotkey = HotKey(Text);
        if (hotkey == 0) return;
        const bool byAlt = event.keyDown.keyCode == GetAltCode(hotkey);
        // Waiting for the post-process pass lets an input line type the letter first instead of
        // losing the focus.
        const bool byLetter = Owner != nullptr && Owner->Phase == phPostProcess &&
                              text::HotkeyLetter(event.keyDown.charCode()) == hotkey;
        if (byAlt || byLetter) FocusLink(event);
    } else if (event.what == evBroadcast && Link != nullptr &&
               (event.message.command == cmReceivedFocus || event.message.command == cmReleasedFocus)) {
        // The link's own state is read, so broadcasts about other views leave the light right.
        Light = Link->GetState(sfFocused);
        DrawView();
    }
}

}  // namespace tv
