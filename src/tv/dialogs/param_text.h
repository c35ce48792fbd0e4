// Static text made from a format and its arguments (FormatStr), changed
// while the dialog runs (the file dialog's information pane, say).
#pragma once

#include <string>
#include <vector>

#include "tv/dialogs/static_text.h"

namespace tv {

class TParamText : public TStaticText {
public:
    TParamText(const TRect& bounds, std::string_view format);

    std::string GetText() const override;
    // The texts for the format's "%s" directives, in order.
    void SetParams(std::vector<std::string> params);

private:
    std::vector<std::string> params_;
};

}  // namespace tv
