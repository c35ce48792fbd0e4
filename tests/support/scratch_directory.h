// A directory of one test's own, made current while the test runs and
// removed with everything in it afterwards. Its name is fixed
// (<group>-<suite>-<test> in the temporary directory), since screens that
// show it are compared with golden files; a lock per group keeps runs of the
// same tests in other build directories, at the same time, out of each
// other's way, and whatever an interrupted run left there is removed first.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace test_support {

class ScratchDirectory {
public:
    explicit ScratchDirectory(const std::string& group) : previous_(std::filesystem::current_path()) {
        namespace fs = std::filesystem;
        const fs::path temp = fs::temp_directory_path();
        lock_ = open((temp / (group + ".lock")).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) throw std::runtime_error("cannot lock " + group);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = temp / (group + "-" + test->test_suite_name() + "-" + test->name());
        Remove();
        fs::create_directories(path_);
        fs::current_path(path_);
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        Remove();
        close(lock_);  // gives up the lock
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    // Tests take permissions away to provoke errors; everything must go.
    void Remove() const {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path_, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored))
            if (it->is_directory(ignored)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }

    std::filesystem::path previous_;
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace test_support
