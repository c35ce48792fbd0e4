// The program's entry: answer --help and --version without a terminal, or
// open the terminal, run the application and give the terminal back.
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "shell/marvolin_app.h"
#include "tv/editor/file_editor.h"
#include "tv/system/os/terminal_charset.h"
#include "tv/system/os/os_process.h"
#include "tv/system/os/terminal_charset.h"
#include "tv/system/os/terminal_driver.h"

namespace {

bool WantsRussian() {
    auto env = [](const char* name) { return tv::GetEnv(name).value_or(std::string()); };
    return shell::RussianMessages(env("LC_ALL"), env("LC_MESSAGES"), env("LANG"));
}

// Usage, version and option errors, in the locale's codeset as the screen
// is. An answer that could not be written all is a failure.
int Answer(const shell::CommandLine& line) {
    const std::string codeset = tv::LocaleCodeset();
    auto local = [&](const std::string& utf8) { return tv::Utf8ToCodeset(codeset, utf8); };
    switch (line.action) {
        case shell::CommandLine::Action::Help: return tv::PrintOutput(local(shell::UsageText(WantsRussian()))) ? 0 : 1;
        case shell::CommandLine::Action::Version: return tv::PrintOutput(local(shell::VersionText())) ? 0 : 1;
        default: break;
    }
    // The option came in the locale's codeset: it is shown as it was typed.
    const std::string option = tv::InputToUtf8(tv::CharsetForCodeset(codeset), line.badOption);
    tv::PrintError(local(shell::BadOptionText(option, WantsRussian())));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const shell::CommandLine line = shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.action != shell::CommandLine::Action::Run) return Answer(line);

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
    } catch (const std::bad_alloc&) {
        tv::PrintErrorLine("marvolin: out of memory");  // the terminal is back, the unsaved texts kept
        return 1;
    } catch (const std::exception& e) {
        driver.reset();  // the terminal first, so that the message stays readable
        tv::PrintErrorLine(std::string("marvolin: ") + e.what());
        return 1;
    }
    return 0;
}
