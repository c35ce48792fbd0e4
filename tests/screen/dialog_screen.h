// Screen tests of dialogs that show file names: a fixed place for the
// scratch directory (/tmp, whatever TMPDIR says) and UTC, so that paths and
// file times on a golden screen are the same on every machine.
#pragma once

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

#include "app_screen.h"

namespace screen_test {

class DialogScreen : public AppScreen {
protected:
    void SetUp() override {
        Keep("TMPDIR", oldTmp_);
        Keep("TZ", oldTz_);
        setenv("TMPDIR", "/tmp", 1);
        setenv("TZ", "UTC", 1);
        tzset();
        AppScreen::SetUp();
    }
    void TearDown() override {
        AppScreen::TearDown();
        Restore("TMPDIR", oldTmp_);
        Restore("TZ", oldTz_);
        tzset();
    }

    // Files and directories last changed at 17 May 2024 14:30 UTC.
    static void File(const std::string& name, std::size_t bytes = 1) {
        std::ofstream(name, std::ios::binary) << std::string(bytes, 'x');
        FixTime(name);
    }
    static void Dir(const std::string& name) {
        mkdir(name.c_str(), 0755);
        FixTime(name);
    }

    static constexpr time_t FixedTime = 1715956200;

private:
    static void FixTime(const std::string& name) {
        const struct timespec times[2] = {{FixedTime, 0}, {FixedTime, 0}};
        utimensat(AT_FDCWD, name.c_str(), times, 0);
    }
    static void Keep(const char* name, std::optional<std::string>& saved) {
        if (const char* v = std::getenv(name)) saved = v;
    }
    static void Restore(const char* name, const std::optional<std::string>& saved) {
        if (saved)
            setenv(name, saved->c_str(), 1);
        else
            unsetenv(name);
    }
    std::optional<std::string> oldTmp_, oldTz_;
};

}  // namespace screen_test
