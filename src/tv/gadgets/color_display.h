// The colour dialog's sample: its text repeated over the view in the
// attribute being edited.
#pragma once

#include <string>

#include "tv/views/view.h"

namespace tv {

class TColorDisplay : public TView {
public:
    TColorDisplay(const TRect& bounds, std::string_view text);

    void Draw() override;
    // The attribute byte to show; nullptr shows the dialog's own face.
    void SetColor(const uint8_t* attribute);

    std::string Text;  // CP866

private:
    const uint8_t* attribute_ = nullptr;
};

}  // namespace tv
