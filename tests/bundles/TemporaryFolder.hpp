/*
 * Gives a test its own folder below the system's temporary path, with helpers that write and read
 * files in it. The folder lives exactly as long as the object.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace shell::bundles::testing {

// A fresh folder per test, removed afterwards.
class TemporaryFolder {
public:
    // Must be built while a test is running, because the path comes from the process id and the
    // current test's names. A second one in the same test would get the same path and clear it.
    TemporaryFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("bundles-test-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // Two copies would both delete the same folder.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

    // Writes a file below the folder, making its folders.
    void Write(const std::filesystem::path& relative, std::string_view bytes) const {
        const auto path = path_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    [[nodiscard]] std::string Read(const std::filesystem::path& relative) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(path_ / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
};

} // namespace shell::bundles::testing
