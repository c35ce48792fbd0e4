// The program's entry: answer --help and --version without a terminal, or
// open the terminal, run the application and give the terminal back.
#include <exception>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/marvolin_app.h"
#include "tv/editor/file_editor.h"
#include "tv/system/os/locale_codeset.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/terminal_driver.h"

namespace {

bool WantsRussian() {
    auto env = [](const char* name) { return tv::GetEnv(name).value_or(std::string()); };
    return shell::RussianMessages(env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

}  // namespace

int main(int argc, char** argv) {
    const shell::CommandLine line = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case shell::CommandLine::Action::Help:
        tv::PrintOutput(shell::UsageText(WantsRussian()));
        return 0;
    case shell::CommandLine::Action::Version:
        tv::PrintOutput(shell::VersionText());
        return 0;
    case shell::CommandLine::Action::Error:
        tv::PrintError(shell::BadOptionText(line.badOption, WantsRussian()));
        return 2;
    case shell::CommandLine::Action::Run:
        break;
    }

    // New files are written in the locale's codeset; a doubtful 8-bit one is read in it.
    tv::TFileEditor::LocaleEncoding = tv::EncodingNamed(tv::LocaleCodeset()).value_or(tv::TextEncoding::Utf8);
    tv::TFileEditor::NamedEncoding = line.encoding;
    std::string error;
    std::unique_ptr<tv::ScreenDriver> driver = tv::OpenTerminalDriver(error);
    if (!driver) {
        tv::PrintErrorLine("marvolin: " + error);
        return 1;
    }
    try {
        shell::MarvolinApp app(*driver, line.files);
        app.Run();
    } catch (const std::exception& e) {
        driver.reset();  // the terminal first, so that the message stays readable
        tv::PrintErrorLine(std::string("marvolin: ") + e.what());
        return 1;
    }
    return 0;
}
