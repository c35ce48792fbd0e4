// Fixed text in a dialog, wrapped at blanks to the view's width. A
// character 3 at the start of a line centres that line; a carriage return
// (code 13, optionally followed by 10) ends a line.
#pragma once

#include <string>

#include "tv/views/view.h"

namespace tv {

class TStaticText : public TView {
public:
    TStaticText(const TRect& bounds, std::string_view text);

    void Draw() override;
    const TPalette* GetPalette() const override;
    virtual std::string GetText() const;

    std::string Text;  // CP866
};

}  // namespace tv
