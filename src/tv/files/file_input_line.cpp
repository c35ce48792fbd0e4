/*
 * Copies the entry named by a cmFileFocused broadcast into the input line, ready to be accepted.
 */
#include "tv/files/file_input_line.h"

#include "tv/files/file_dialog.h"
#include "tv/files/file_list.h"

namespace tv {

TFileInputLine::TFileInputLine(const TRect& bounds, int maxLen) : TInputLine(bounds, maxLen) {
    EventMask |= evBroadcast;
}

void TFileInputLine::HandleEvent(TEvent& event) {
    TInputLine::HandleEvent(event);
    // While the line itself is selected the broadcast is ignored, so moving through the list
    // cannot overwrite what the user types.
    if (event.what != evBroadcast || event.message.command != cmFileFocused || GetState(sfSelected)) return;
    const auto* entry = static_cast<const FileEntry*>(event.message.infoPtr);
    if (entry == nullptr) return;
    if (entry->isDirectory) {
        const auto* dialog = dynamic_cast<const TFileDialog*>(Owner);
        Data = entry->name + '/' + (dialog != nullptr ? dialog->WildCard : std::string("*.*"));
    } else {
        Data = entry->name;
    }
    // The minimum makes this resize only ever shorten the text, never pad it.
    Data.resize(std::min(Data.size(), std::size_t(MaxLen)));
    SelectAll(false);
}

}  // namespace tv
