// What the command line asks for: the reader with its files, or a word about
// the program (usage, version) that needs no terminal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tv/model/text_encoding.h"

namespace shell {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::vector<std::string> files;  // in the order given, for Run
    std::string badOption;           // for Error
    std::optional<tv::TextEncoding> encoding = std::nullopt;  // --encoding=NAME: the files' codeset
};

// "--help"/"-h" and "--version"/"-V" as the first option that decides;
// short options combine ("-hV"); "--" ends the options, so that "-x" after
// it is a file; anything else beginning with '-' (a lone "-" aside) is an
// unknown option, and so is "--encoding=" with a name of no codeset known.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// Whether messages should be Russian, from LC_ALL, LC_MESSAGES and LANG in
// POSIX order of precedence (the first one set and not empty decides).
bool RussianMessages(const std::string& lcAll, const std::string& lcMessages, const std::string& lang);

// The texts, UTF-8, each ending in a line end.
std::string UsageText(bool russian);
std::string VersionText();
std::string BadOptionText(const std::string& option, bool russian);

}  // namespace shell
