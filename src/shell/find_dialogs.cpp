/*
 * Builds the two dialogs with their controls in a fixed order, and converts between the editor's
 * find and replace records and the packed bytes that those controls read and write. A caller packs
 * a record, runs the dialog on the bytes and unpacks them again. The insertion order and the
 * packing functions depend on each other: input lines first, then the check boxes, so a control
 * added or moved on one side needs the same change on the other.
 */
#include "shell/find_dialogs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "text/cp866.h"
#include "tv/base/commands.h"
#include "tv/dialogs/button.h"
#include "tv/dialogs/check_boxes.h"
#include "tv/dialogs/dialog.h"
#include "tv/dialogs/history.h"
#include "tv/dialogs/input_line.h"
#include "tv/dialogs/label.h"
#include "tv/model/editor_text.h"

namespace shell {

using namespace text::literals;

namespace {

constexpr int MaxTextLength = int(tv::MaxFindStrLen);

// An input line with its label above and its history button to the right.
tv::TInputLine* InsertTextInput(tv::TDialog& d, int row, int right, std::string_view label, int labelRight,
                                uint8_t historyId) {
    auto* input = new tv::TInputLine(tv::TRect(3, row, right, row + 1), MaxTextLength);
    d.Insert(input);
    d.Insert(new tv::TLabel(tv::TRect(2, row - 1, labelRight, row), label, input));
    d.Insert(new tv::THistory(tv::TRect(right, row, right + 3, row + 1), input, historyId));
    return input;
}

void InsertButtons(tv::TDialog& d, int okLeft, int cancelLeft, int row) {
    d.Insert(new tv::TButton(tv::TRect(okLeft, row, okLeft + 10, row + 2), "О~К~"_cp, tv::cmOK, tv::bfDefault));
    d.Insert(new tv::TButton(tv::TRect(cancelLeft, row, cancelLeft + 10, row + 2), "Отмена"_cp, tv::cmCancel,
                             tv::bfNormal));
}

// Fills one input line's field: the length byte, the text, then zeros. "abc" gives 3, the three
// letters and 77 zeros. Text over 80 bytes is cut first, so the copy stays within the field.
void PutText(unsigned char* at, const std::string& s) {
    const std::size_t n = tv::editor_text::CutToCharacters(s, tv::MaxFindStrLen).size();
    std::memset(at, 0, DialogTextSize);
    at[0] = uint8_t(n);
    std::memcpy(at + 1, s.data(), n);
}

// The stored length is capped at 80, so a length byte of 200 still reads only this field.
std::string GetText(const unsigned char* at) {
    return std::string(reinterpret_cast<const char*>(at + 1), std::min<std::size_t>(at[0], tv::MaxFindStrLen));
}

// Copied as bytes because the word starts at an odd offset in the find record, 81, where direct
// uint16_t access could be misaligned.
void PutWord(unsigned char* at, uint16_t v) { std::memcpy(at, &v, sizeof v); }

uint16_t GetWord(const unsigned char* at) {
    uint16_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

}  // namespace

tv::TDialog* MakeFindDialog() {
    auto* d = new tv::TDialog(tv::TRect(0, 0, 38, 12), "Поиск"_cp);
    d->Options |= tv::ofCentered;
    InsertTextInput(*d, 3, 32, "~И~скать текст"_cp, 15, FindHistoryId);
    d->Insert(new tv::TCheckBoxes(tv::TRect(3, 5, 35, 7),
                                  {std::string("~Р~азличать регистр"_cp), std::string("Поиск ~о~тдельных слов"_cp)}));
    InsertButtons(*d, 14, 26, 9);
    d->SelectNext(false);
    return d;
}

tv::TDialog* MakeReplaceDialog() {
    auto* d = new tv::TDialog(tv::TRect(0, 0, 40, 16), "Замена"_cp);
    d->Options |= tv::ofCentered;
    InsertTextInput(*d, 3, 34, "~И~скать текст"_cp, 15, FindHistoryId);
    InsertTextInput(*d, 6, 34, "~Н~овый текст"_cp, 14, ReplaceHistoryId);
    // The order of the boxes sets the bits of the options word: the first is bit 0, the last bit
    // 3, so ticking the first and third gives 5.
    d->Insert(new tv::TCheckBoxes(tv::TRect(3, 8, 37, 12),
                                  {std::string("~Р~азличать регистр"_cp), std::string("Поиск ~о~тдельных слов"_cp),
                                   std::string("~З~апрос о замене"_cp), std::string("З~а~менить все"_cp)}));
    InsertButtons(*d, 17, 28, 13);
    d->SelectNext(false);
    return d;
}

FindDialogData PackFindRecord(const tv::TFindDialogRec& rec) {
    FindDialogData data{};
    PutText(data.data(), rec.find);
    PutWord(data.data() + DialogTextSize, rec.options);
    return data;
}

tv::TFindDialogRec UnpackFindRecord(const FindDialogData& data) {
    return {GetText(data.data()), GetWord(data.data() + DialogTextSize)};
}

ReplaceDialogData PackReplaceRecord(const tv::TReplaceDialogRec& rec) {
    ReplaceDialogData data{};
    PutText(data.data(), rec.find);
    PutText(data.data() + DialogTextSize, rec.replace);
    // Two text fields of 81 bytes put the word at offset 162, and the whole record takes 164
    // bytes.
    PutWord(data.data() + 2 * DialogTextSize, rec.options);
    return data;
}

tv::TReplaceDialogRec UnpackReplaceRecord(const ReplaceDialogData& data) {
    return {GetText(data.data()), GetText(data.data() + DialogTextSize), GetWord(data.data() + 2 * DialogTextSize)};
}

}  // namespace shell
