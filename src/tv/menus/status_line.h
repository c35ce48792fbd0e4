// The status line on the bottom line: the keys of the definition that fits
// the current help context, shown "~Alt-X~ Выход" style. A key press or a
// click becomes its command only while that command is enabled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tv/views/view.h"

namespace tv {

struct TStatusItem {
    std::string Text;  // CP866 with ~marks~; empty for a key that works but is not shown
    uint16_t KeyCode = 0;
    uint16_t Command = 0;
};

struct TStatusDef {
    uint16_t Min = 0, Max = 0;  // help contexts this definition serves
    std::vector<TStatusItem> Items;
};

TStatusItem NewStatusKey(std::string_view text, uint16_t keyCode, uint16_t command);
TStatusDef NewStatusDef(uint16_t min, uint16_t max, std::vector<TStatusItem> items);

class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    // Picks the definition for the help context of the modal view and
    // redraws when that context changed.
    virtual void Update();

    std::vector<TStatusDef> Defs;
    const std::vector<TStatusItem>* Items = nullptr;  // of the chosen definition
    uint16_t CurrentHelpCtx = 0;

private:
    void FindItems();
    const TStatusItem* ItemAt(TPoint local) const;

    const TStatusItem* pressed_ = nullptr;  // shown highlighted while the mouse holds it
};

}  // namespace tv
