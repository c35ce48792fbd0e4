// A push button: a face with a ~hotkey~ title and a shadow. Pressing it (a
// click released over it, its hotkey, Space while focused, Enter when it is
// the default) sends its command, or broadcasts it with bfBroadcast.
#pragma once

#include <string>

#include "tv/views/view.h"

namespace tv {

constexpr uint8_t bfNormal = 0x00, bfDefault = 0x01, bfLeftJust = 0x02, bfBroadcast = 0x04, bfGrabFocus = 0x08;

class TButton : public TView {
public:
    TButton(const TRect& bounds, std::string_view title, uint16_t command, uint8_t flags);
    // Loading constructor: disabled while its command is.
    explicit TButton(TStream& s);
    void Store(TStream& s) const override;

    void Draw() override;
    const TPalette* GetPalette() const override;
    void HandleEvent(TEvent& event) override;
    void SetState(uint16_t state, bool enable) override;
    virtual void Press();
    void MakeDefault(bool enable);  // takes over (or gives back) the default role

    std::string Title;  // CP866 with ~hotkey~ marks
    uint16_t Command;
    uint8_t Flags;
    bool AmDefault;

private:
    void DrawState(bool down);
};

}  // namespace tv
