/*
 * Runs cmDosShell against the headless screen with a harmless shell and checks the whole round
 * trip: suspend, prompt, shell, resume, one redraw. ShellVariable must be alive while the command
 * runs, as it holds the changed SHELL.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "program_fixture.h"
#include "tv/base/commands.h"
#include "tv/views/window.h"

namespace tv {
namespace {

// Runs the test with SHELL set to a program that returns at once.
class ShellVariable {
public:
    explicit ShellVariable(const char* value) {
        // Copied before setenv, which may invalidate the pointer. An empty saved_ means SHELL was
        // not set, so the destructor removes it.
        if (const char* old = std::getenv("SHELL")) saved_ = old;
        setenv("SHELL", value, 1);
    }
    ~ShellVariable() {
        if (saved_)
            setenv("SHELL", saved_->c_str(), 1);
        else
            unsetenv("SHELL");
    }

private:
    std::optional<std::string> saved_;
};

class ProgramShell : public testing::ProgramTest {};

TEST_F(ProgramShell, DosShellLeavesTheScreenPromptsRunsTheShellAndRedrawsAll) {
    ShellVariable shell("/bin/true");
    app.InsertWindow(new TWindow(TRect(5, 2, 35, 12), "", wnNoNumber));
    Paint();
    // Counted after the first paint, so the difference is the redraw after the shell alone.
    const int presents = driver.presentCount();
    ::testing::internal::CaptureStdout();
    Message(&app, evCommand, cmDosShell, nullptr);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "Type EXIT to return...\n");
    EXPECT_EQ(driver.suspendCount(), 1);
    EXPECT_EQ(driver.resumeCount(), 1);
    EXPECT_EQ(driver.presentCount(), presents + 1);
    EXPECT_EQ(driver.cell(5, 3).ch, 0xC9);  // the window is back on the screen
}

}  // namespace
}  // namespace tv
