// A bare application on the headless screen, for the framework's screen tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tv/app/application.h"
#include "tv/app/desktop.h"
#include "tv/system/core/headless_driver.h"

namespace tv::testing {

class ProgramTest : public ::testing::Test {
protected:
    explicit ProgramTest(TPoint size = {80, 25}) : driver(size), app(driver) { app.InitViews(); }

    // Runs the program's loop until the script is used up.
    void Run() {
        try {
            app.Run();
        } catch (const HeadlessScriptEnd&) {
        }
    }
    // Paints what is pending and shows it, as the loop does before it waits.
    void Paint() { app.RedrawScreen(); }

    std::string Row(int y) { return driver.rowText(y); }

    HeadlessDriver driver;
    TApplication app;
};

}  // namespace tv::testing
