// A fresh directory of its own for one test, made the current directory
// for the test's lifetime and removed afterwards, so files a test writes
// (saves, installations, data copies) never litter the tree.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace qxb::test {

class ScratchDirectory {
public:
    ScratchDirectory()
    {
        before_ = std::filesystem::current_path();
        char pattern[] = "/tmp/qxb-test-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~ScratchDirectory()
    {
        std::filesystem::current_path(before_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path before_;
    std::filesystem::path path_;
};

}  // namespace qxb::test
