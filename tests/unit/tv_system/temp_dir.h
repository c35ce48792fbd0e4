// A fresh directory for one test, made current while the test runs and
// removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace tv::testing {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tvsys.XXXXXX").string();
        // mkdtemp creates the directory and writes its final name over the X's in tmpl, so tmpl is
        // read only afterwards.
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        // Leaves the directory before deleting it, so the process is not left in one that no
        // longer exists.
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    static void WriteFile(const std::string& name, const std::string& content) {
        // A relative name lands in the test's directory, and the temporary stream closes at the
        // end of the statement. Binary mode keeps the bytes unchanged.
        std::ofstream(name, std::ios::binary) << content;
    }
    static std::string ReadFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir_, previous_;
};

}  // namespace tv::testing
