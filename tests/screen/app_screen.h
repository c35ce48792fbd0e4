// The whole application on the headless driver: run a script of keys and
// clicks, then compare what is on the screen with golden files.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scratch_directory.h"

#include "shell/marvolin_app.h"
#include "tv/system/core/headless_driver.h"

namespace screen_test {

// Each test starts with all commands enabled, no desktop file in the
// current directory, and a fresh driver.
class AppScreen : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    tv::HeadlessDriver& Start(tv::TPoint size = {80, 25});
    tv::HeadlessDriver& Driver() { return *driver_; }

    // Builds the application, lets `prepare` act on it (insert a window, say)
    // and runs it until the script is used up or the program quits. True when
    // it quit by itself. `args` is the command line after the program's name.
    bool Run(const std::function<void(shell::MarvolinApp&)>& prepare = nullptr,
             const std::vector<std::string>& args = {});
    // The application while Run() is running it (for run() callbacks).
    shell::MarvolinApp& App() { return *running_; }

    // The text of cells [x, x + width) of row y, as UTF-8.
    std::string Text(int x, int y, int width) const;
    // The screen as text with the clock and the heap gauge masked: what a
    // test may compare before and after, whatever the time.
    std::string ScreenText() const;
    // The screen with the clock and the heap gauge masked, then the colour
    // map; compared with golden/<name>.txt, or written there when
    // MARVOLIN_UPDATE_GOLDEN=1.
    void ExpectGolden(const std::string& name) const;

private:
    std::unique_ptr<tv::HeadlessDriver> driver_;
    shell::MarvolinApp* running_ = nullptr;
    std::optional<test_support::ScratchDirectory> scratch_;
};

}  // namespace screen_test
