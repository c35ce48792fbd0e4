// A scratch directory of files and subdirectories with Latin, Cyrillic and
// non-UTF-8 names, made current for one test, and a running application
// for the dialogs and message boxes.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "program_fixture.h"
#include "text/cp866.h"

namespace tv::testing {

class FileDialogTest : public ProgramTest {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dialogs.XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir_))
            if (e.is_directory()) std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir_);
    }
    // Names are as on disk (UTF-8, or any bytes).
    static void File(const std::string& name) { std::ofstream(name, std::ios::binary) << "x"; }
    static void Dir(const std::string& name) { std::filesystem::create_directory(name); }
    // The scratch directory as the dialogs spell it: CP866, ending in '/'.
    std::string Here() const { return *text::Utf8ToCp866(dir_.string()) + "/"; }

    std::filesystem::path dir_, previous_;
};

}  // namespace tv::testing
