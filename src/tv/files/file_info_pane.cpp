/*
 * Paints a dialog's two information rows and blanks the ones below. A cmFileFocused broadcast has
 * its entry copied into shown_ and causes a redraw; Draw then takes the directory and pattern from
 * the owning dialog and lets Describe format the copy. HandleEvent and Draw share only shown_ and
 * hasEntry_.
 */
#include "tv/files/file_info_pane.h"

#include <array>

#include "text/cp866.h"
#include "tv/files/file_dialog.h"
#include "tv/model/editor_text.h"
#include "tv/system/core/file_names.h"
#include "tv/system/os/file_info.h"
#include "tv/system/os/paths.h"

namespace tv {

using namespace text::literals;

namespace {

const std::array<std::string_view, 12> Months = {"Янв"_cp, "Фев"_cp, "Мар"_cp, "Апр"_cp, "Май"_cp, "Июн"_cp,
                                                 "Июл"_cp, "Авг"_cp, "Сен"_cp, "Окт"_cp, "Ноя"_cp, "Дек"_cp};

std::string PadRight(std::string s, std::size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

std::string PadLeft(std::string s, std::size_t width, char fill = ' ') {
    if (s.size() < width) s.insert(0, width - s.size(), fill);
    return s;
}

}  // namespace

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { EventMask |= evBroadcast; }

const TPalette* TFileInfoPane::GetPalette() const {
    static const TPalette palette = "\x1E";
    return &palette;
}

// Queries the file system at each call, so at each redraw with an entry. Hour 9 and minute 7 come
// out as " 9:07": the hour is filled with a blank, the minute with a zero.
std::string TFileInfoPane::Describe(const FileEntry& entry, const std::string& dir) {
    const FileInfo info = GetFileInfo(Cp866ToFileName(ExpandPath(entry.name, dir)));
    // PadRight never cuts: a name over 12 characters pushes the later columns right.
    std::string line = PadRight(editor_text::Shown(entry.name), 12) + ' ';
    line += PadRight(entry.isDirectory ? std::string("Каталог"_cp) : std::to_string(info.size), 9);
    // The range check guards the index into Months, which is month - 1.
    if (info.exists && info.month >= 1 && info.month <= 12) {
        line += ' ';
        line += Months[std::size_t(info.month - 1)];
        line += ' ' + PadLeft(std::to_string(info.day), 2) + ", " + std::to_string(info.year);
        line += "  " + PadLeft(std::to_string(info.hour), 2) + ':' + PadLeft(std::to_string(info.minute), 2, '0');
    }
    return line;
}

void TFileInfoPane::Draw() {
    const uint8_t color = uint8_t(GetColor(1));
    const auto* dialog = dynamic_cast<const TFileDialog*>(Owner);
    TDrawBuffer b;
    b.MoveChar(0, ' ', color, Size.X);
    if (dialog != nullptr) b.MoveStr(1, dialog->Directory + dialog->WildCard, color);
    WriteLine(0, 0, Size.X, 1, b);
    b.MoveChar(0, ' ', color, Size.X);
    if (hasEntry_ && dialog != nullptr) b.MoveStr(1, Describe(shown_, dialog->Directory), color);
    WriteLine(0, 1, Size.X, 1, b);
    b.MoveChar(0, ' ', color, Size.X);
    if (Size.Y > 2) WriteLine(0, 2, Size.X, Size.Y - 2, b);
}

void TFileInfoPane::HandleEvent(TEvent& event) {
    TView::HandleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmFileFocused) {
        const auto* entry = static_cast<const FileEntry*>(event.message.infoPtr);
        hasEntry_ = entry != nullptr;
        // Copied because the pointer leads into the list's own entries, which the next directory
        // read replaces. An empty list sends null, which blanks the row.
        if (hasEntry_) shown_ = *entry;
        DrawView();
    }
}

}  // namespace tv
