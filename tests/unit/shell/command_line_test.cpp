/*
 * Feeds small argument lists to the parser and compares the action, file names and rejected option
 * it returns, then checks the encoding option and the choice of Russian messages from three locale
 * strings. The lists hold no program name, and the locale values are passed in as plain strings,
 * so no case depends on the environment or on another case.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

namespace {

using Action = shell::CommandLine::Action;

struct LineCase {
    std::vector<std::string> args;
    Action action;
    std::vector<std::string> files;
    std::string badOption;
};

// The first option that settles the action wins: "-V --help" gives Version, and "-hx" gives Help
// before x is looked at, while "-xh" stops at "-x". After the first "--" each argument is a file
// name, even another "--".
TEST(CommandLine, OptionsAndFilesAsUsersMeanThem) {
    const LineCase cases[] = {
        {{}, Action::Run, {}, ""},
        {{"a.txt", "b.txt"}, Action::Run, {"a.txt", "b.txt"}, ""},
        {{"--help"}, Action::Help, {}, ""},
        {{"-h"}, Action::Help, {}, ""},
        {{"a.txt", "--version"}, Action::Version, {}, ""},
        {{"-V", "--help"}, Action::Version, {}, ""},
        {{"-x"}, Action::Error, {}, "-x"},
        {{"-hV"}, Action::Help, {}, ""},
        {{"-Vh"}, Action::Version, {}, ""},
        {{"-hx"}, Action::Help, {}, ""},
        {{"-xh"}, Action::Error, {}, "-x"},
        {{"--h"}, Action::Error, {}, "--h"},
        {{"--hepl"}, Action::Error, {}, "--hepl"},
        {{"--", "-x", "--help"}, Action::Run, {"-x", "--help"}, ""},
        {{"-"}, Action::Run, {"-"}, ""},
        {{"a.txt", "--", "--"}, Action::Run, {"a.txt", "--"}, ""},
    };
    for (const LineCase& c : cases) {
        const shell::CommandLine line = shell::ParseCommandLine(c.args);
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.files, c.files);
        EXPECT_EQ(line.badOption, c.badOption);
    }
}

TEST(CommandLine, EncodingNamesTheFilesCodeset) {
    EXPECT_EQ(shell::ParseCommandLine({"--encoding=koi8-r", "a.txt"}).encoding, tv::TextEncoding::Koi8r);
    EXPECT_EQ(shell::ParseCommandLine({"a.txt", "--encoding=CP1251"}).encoding, tv::TextEncoding::Cp1251);
    EXPECT_EQ(shell::ParseCommandLine({"a.txt"}).encoding, std::nullopt);
    // An unknown codeset is an error, and badOption then holds the whole argument, value included.
    const shell::CommandLine bad = shell::ParseCommandLine({"--encoding=koi8-u", "a.txt"});
    EXPECT_EQ(bad.action, Action::Error);
    EXPECT_EQ(bad.badOption, "--encoding=koi8-u");
    EXPECT_EQ(shell::ParseCommandLine({"--", "--encoding=koi8-r"}).files, std::vector<std::string>{"--encoding=koi8-r"});
}

TEST(CommandLine, TheFirstLocaleVariableSetDecidesTheLanguage) {
    EXPECT_TRUE(shell::RussianMessages("", "", "ru_RU.UTF-8"));
    EXPECT_TRUE(shell::RussianMessages("", "ru_UA.KOI8-U", "en_US.UTF-8"));
    // The first non-empty string decides alone, so "C" here hides both Russian values after it.
    EXPECT_FALSE(shell::RussianMessages("C", "ru_RU.UTF-8", "ru_RU.UTF-8"));
    EXPECT_FALSE(shell::RussianMessages("", "", ""));
    EXPECT_FALSE(shell::RussianMessages("", "", "en_GB.UTF-8"));
}

}  // namespace
