#include "tv/app/clipboard.h"

#include "tv/app/program.h"
#include "tv/model/text_file_format.h"

namespace tv::clipboard {

namespace {

Keeper* keeper = nullptr;
std::string keptHere;  // while no keeper takes it (a bare dialog)

}  // namespace

void SetKeeper(Keeper* k) { keeper = k; }

void Copy(std::string_view text) {
    if (keeper == nullptr || !keeper->Keep(text)) keptHere.assign(text);
    // UTF-8, each placeholder as the character it keeps.
    if (TProgram::Application != nullptr) TProgram::Application->Driver().setClipboard(EncodeTextFile(text, {}));
}

std::string Text() {
    if (keeper != nullptr)
        if (std::optional<std::string> kept = keeper->Kept()) return *std::move(kept);
    return keptHere;
}

}  // namespace tv::clipboard
