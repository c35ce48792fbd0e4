// The caption of a control: its hotkey, or a click on it, moves the focus
// to the linked control, and it lights up while that control has the focus.
#pragma once

#include "tv/dialogs/static_text.h"

namespace tv {

class TLabel : public TStaticText {
public:
    TLabel(const TRect& bounds, std::string_view text, TView* link);

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;

    TView* Link;
    bool Light = false;

private:
    void FocusLink(TEvent& event);
};

}  // namespace tv
