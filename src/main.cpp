// The program's entry: open the terminal, run the application, give the
// terminal back.
#include <exception>
#include <string>
#include <vector>

#include "shell/marvolin_app.h"
#include "tv/system/os_process.h"
#include "tv/system/terminal_driver.h"

int main(int argc, char** argv) {
    std::string error;
    std::unique_ptr<tv::ScreenDriver> driver = tv::OpenTerminalDriver(error);
    if (!driver) {
        tv::PrintErrorLine("marvolin: " + error);
        return 1;
    }
    try {
        shell::MarvolinApp app(*driver, std::vector<std::string>(argv + 1, argv + argc));
        app.Run();
    } catch (const std::exception& e) {
        driver.reset();  // the terminal first, so that the message stays readable
        tv::PrintErrorLine(std::string("marvolin: ") + e.what());
        return 1;
    }
    return 0;
}
