// The program's one clipboard, shared by editors, input lines and the help
// viewer. What is copied is kept by the clipboard editor (the "Clipboard"
// window) when the program has one, else here. Every copy also goes to the
// terminal's own clipboard, where the terminal takes it, so that other
// programs can paste it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tv::clipboard {

// Where copies are kept besides the terminal: the editor layer installs one
// that hands them to the clipboard editor.
class Keeper {
public:
    virtual ~Keeper() = default;
    // False when there is nowhere to keep the text; the clipboard keeps it.
    virtual bool Keep(std::string_view text) = 0;
    virtual std::optional<std::string> Kept() const = 0;
};
void SetKeeper(Keeper* keeper);

// Editor text (CP866, with placeholders for what CP866 lacks). The
// clipboard editor gets it in place of its selection, selected, as the
// editors' own copy leaves it.
void Copy(std::string_view text);
std::string Text();  // what a paste inserts

}  // namespace tv::clipboard
