// A help viewer of the window's initial text size, without a window or an
// application around it, on a reference file made in memory.
#pragma once

#include <memory>
#include <string>

#include "help/help_viewer.h"
#include "tv/streams/stream_memory.h"

inline std::unique_ptr<help::HelpViewer> OpenViewer(const std::string& bytes, uint16_t context) {
    auto file = std::make_unique<help::HelpFile>(std::make_unique<tv::TMemoryStream>(bytes));
    return std::make_unique<help::HelpViewer>(tv::TRect(0, 0, 46, 16), nullptr, nullptr, std::move(file), context);
}
