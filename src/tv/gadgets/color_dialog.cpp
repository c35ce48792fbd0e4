/*
 * Edits a palette through a chain of broadcasts: a newly focused group refills the item list, a
 * newly focused item loads its attribute into the selectors and the sample, and a change in a
 * selector is written straight into Pal. The sample keeps a pointer to the edited byte, so after a
 * write it only needs redrawing. Memory is shared by all the dialogs and follows the focus at
 * once, whichever button closes the dialog.
 */
#include "tv/gadgets/color_dialog.h"

#include <optional>
#include <utility>

#include "text/cp866.h"
#include "tv/app/program.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/label.h"
#include "tv/gadgets/color_display.h"
#include "tv/gadgets/color_lists.h"
#include "tv/gadgets/color_selector.h"
#include "tv/streams/stream.h"
#include "tv/views/scroll_bar.h"

namespace tv {

using namespace text::literals;

namespace {

struct ColorIndexes {
    uint8_t group = 0;
    std::vector<uint8_t> items;  // one per group
};

// Empty until a colour dialog opens or a stream brings a memory.
std::optional<ColorIndexes> Memory;

// A memory made for another number of groups starts again at zeros, so items[g] is valid for each
// g below groups.
ColorIndexes& MemoryFor(std::size_t groups) {
    if (!Memory || Memory->items.size() != groups) Memory = ColorIndexes{0, std::vector<uint8_t>(groups, 0)};
    return *Memory;
}

}  // namespace

TColorDialog::TColorDialog(const TPalette& palette, TColorGroups groups)
    : TDialog(TRect(0, 0, 65, 18), "Цвета"_cp), Pal(palette), Groups(std::move(groups)) {
    Options |= ofCentered;

    auto* groupBar = new TScrollBar(TRect(17, 3, 18, 14));
    Insert(groupBar);
    // The list keeps a reference to its argument, so it must be given the member Groups and not
    // the parameter, which has been moved from and dies with the constructor.
    GroupList = new TColorGroupList(TRect(3, 3, 17, 14), groupBar, Groups);
    Insert(GroupList);
    Insert(new TLabel(TRect(2, 2, 12, 3), "~Г~руппы"_cp, GroupList));

    auto* itemBar = new TScrollBar(TRect(46, 3, 47, 14));
    Insert(itemBar);
    ItemList = new TColorItemList(TRect(20, 3, 46, 14), itemBar);
    Insert(ItemList);
    Insert(new TLabel(TRect(19, 2, 31, 3), "~Э~лементы"_cp, ItemList));

    if (TProgram::AppPalette == apMonochrome) {
        MonoSel = new TMonoSelector(TRect(47, 3, 63, 7));
        Insert(MonoSel);
        Insert(new TLabel(TRect(48, 2, 61, 3), "   ~Ц~вет"_cp, MonoSel));
    } else {
        ForeSel = new TColorSelector(TRect(49, 3, 61, 7), TColorSelector::Foreground);
        Insert(ForeSel);
        Insert(new TLabel(TRect(48, 2, 61, 3), "   ~Ц~вет"_cp, ForeSel));
        BackSel = new TColorSelector(TRect(49, 9, 61, 11), TColorSelector::Background);
        Insert(BackSel);
        Insert(new TLabel(TRect(48, 8, 61, 9), "   ~Ф~он"_cp, BackSel));
    }
    Display = new TColorDisplay(TRect(49, 12, 61, 14), "Тест "_cp);
    Insert(Display);

    Insert(new TButton(TRect(40, 15, 50, 17), "О~К~"_cp, cmOK, bfDefault));
    Insert(new TButton(TRect(52, 15, 62, 17), "Отмена"_cp, cmCancel, bfNormal));

    GroupList->Select();
    // Comes last because ShowItem uses ItemList and Display without testing them for null.
    Restore();
}

uint8_t* TColorDialog::Edited() {
    const TColorItem* item = ItemList->FocusedItem();
    // Index counts from 1: Index 1 edits Pal[0], while 0 or an Index above Pal.size() has no byte
    // to edit.
    if (item == nullptr || item->Index == 0 || item->Index > Pal.size()) return nullptr;
    return reinterpret_cast<uint8_t*>(&Pal[item->Index - 1u]);
}

void TColorDialog::Restore() {
    if (Groups.empty()) return;
    ColorIndexes& memory = MemoryFor(Groups.size());
    // LoadIndexes leaves the group unchecked against the count, so a stored group 7 for 3 groups
    // becomes 0 here.
    if (memory.group >= Groups.size()) memory.group = 0;
    GroupList->FocusItemNum(memory.group);
    ShowGroup();
}

void TColorDialog::ShowGroup() {
    const int g = GroupList->Focused;
    if (g < 0 || g >= int(Groups.size())) return;
    ColorIndexes& memory = MemoryFor(Groups.size());
    memory.group = uint8_t(g);
    // The remembered item goes in by value, because the focus broadcast from SetGroup leads to
    // ShowItem, which rewrites this same entry.
    ItemList->SetGroup(Groups[std::size_t(g)], memory.items[std::size_t(g)]);
    ShowItem();
}

// Loads the selectors from the attribute: 0x1E gives foreground 14 and background 1. Without a
// palette byte they get 0 and the sample uses its own colour. The selectors' SetColor sends no
// broadcast, so showing an item does not write to Pal.
void TColorDialog::ShowItem() {
    const int g = GroupList->Focused;
    if (g >= 0 && g < int(Groups.size())) MemoryFor(Groups.size()).items[std::size_t(g)] = uint8_t(ItemList->Focused);
    const uint8_t* attribute = Edited();
    const uint8_t a = attribute != nullptr ? *attribute : 0;
    if (ForeSel != nullptr) ForeSel->SetColor(a & 0x0F);
    if (BackSel != nullptr) BackSel->SetColor((a >> 4) & 0x07);
    if (MonoSel != nullptr) MonoSel->SetColor(a);
    Display->SetColor(attribute);
}

void TColorDialog::HandleEvent(TEvent& event) {
    TDialog::HandleEvent(event);
    if (event.what != evBroadcast) return;
    uint8_t* attribute = Edited();
    switch (event.message.command) {
        case cmColorGroupFocused: ShowGroup(); break;
        case cmColorItemFocused: ShowItem(); break;
        case cmColorForegroundChanged:
            // Only the low half changes: foreground 3 turns 0x1E into 0x13.
            if (attribute != nullptr) *attribute = uint8_t((*attribute & 0xF0) | ForeSel->Color);
            Display->DrawView();
            break;
        case cmColorBackgroundChanged:
            // Background 4 turns 0x1E into 0x4E; bit 7 ends up clear because Color stays below 8
            // here.
            if (attribute != nullptr) *attribute = uint8_t((*attribute & 0x0F) | (BackSel->Color << 4));
            Display->DrawView();
            break;
        case cmColorMonoChanged:
            if (attribute != nullptr) *attribute = MonoSel->Attribute();
            Display->DrawView();
            break;
        default: return;
    }
    ClearEvent(event);
}

uint16_t TColorDialog::DataSize() { return uint16_t(sizeof(TPalette)); }

void TColorDialog::GetData(void* rec) { *static_cast<TPalette*>(rec) = Pal; }

void TColorDialog::SetData(const void* rec) {
    Pal = *static_cast<const TPalette*>(rec);
    Restore();
}

void TColorDialog::StoreIndexes(TStream& s) {
    // 253 items and the two bytes before them make 255, the most the length byte can hold; a
    // larger memory is stored as none.
    if (!Memory || Memory->items.size() > 253) {
        s.WriteU8(0);
        return;
    }
    s.WriteU8(uint8_t(Memory->items.size() + 2));
    s.WriteU8(Memory->group);
    s.WriteU8(uint8_t(Memory->items.size()));
    s.Write(Memory->items.data(), Memory->items.size());
}

void TColorDialog::LoadIndexes(TStream& s) {
    const uint8_t m = s.ReadU8();
    // A failed read leaves the present memory alone, while a 0 read without error empties it.
    if (m == 0 || s.Status != stOk) {
        if (s.Status == stOk) Memory.reset();
        return;
    }
    std::vector<uint8_t> bytes(m);
    s.Read(bytes.data(), bytes.size());
    if (s.Status != stOk) return;
    // A memory whose count disagrees with its length is dropped.
    if (m < 2 || bytes[1] != m - 2) {
        Memory.reset();
        return;
    }
    Memory = ColorIndexes{bytes[0], std::vector<uint8_t>(bytes.begin() + 2, bytes.end())};
}

}  // namespace tv
