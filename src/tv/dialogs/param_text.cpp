/*
 * Keeps the format in Text and the arguments apart, formatting them afresh at each GetText call,
 * so SetParams need only store and redraw.
 */
#include "tv/dialogs/param_text.h"

#include "tv/base/format_str.h"

namespace tv {

TParamText::TParamText(const TRect& bounds, std::string_view format) : TStaticText(bounds, format) {}

std::string TParamText::GetText() const {
    std::vector<FormatArg> args(params_.begin(), params_.end());
    return FormatStr(Text, args);
}

void TParamText::SetParams(std::vector<std::string> params) {
    params_ = std::move(params);
    DrawView();
}

}  // namespace tv
