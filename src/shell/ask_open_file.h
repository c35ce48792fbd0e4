// The open-file dialog of the File menu and of command-line patterns.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

constexpr uint8_t OpenFileHistory = 100;

// Shows the dialog for pattern (CP866) and returns the chosen file as a
// full path, or nothing when the user cancelled. The name line starts as
// "*.*", which lists the whole current directory whatever the pattern was.
std::optional<std::string> AskOpenFile(std::string_view pattern);

// The same dialog listing a directory the user named (CP866, absolute).
std::optional<std::string> AskOpenFileIn(const std::string& directory);

}  // namespace shell
