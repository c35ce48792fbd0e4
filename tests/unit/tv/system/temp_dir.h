// A fresh directory for one test, made current while the test runs and
// removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "scratch_directory.h"

namespace tv::testing {

class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        scratch_.emplace("marvolin-tvsys");
        dir_ = scratch_->Path();
    }
    void TearDown() override { scratch_.reset(); }
    static void WriteFile(const std::string& name, const std::string& content) {
        std::ofstream(name, std::ios::binary) << content;
    }
    static std::string ReadFile(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::optional<test_support::ScratchDirectory> scratch_;
    std::filesystem::path dir_;
};

}  // namespace tv::testing
