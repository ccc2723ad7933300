#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace testkit {

// A fresh folder below the system's temporary folder, removed with all it holds when it goes.
// Its name holds the process, a count and the running test, so tests run at once (ctest -j)
// and several folders of one test never share one.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(FreshPath()) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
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

    // The bytes of a file below the folder; empty when there is none.
    [[nodiscard]] std::string Read(const std::filesystem::path& relative) const {
        std::ifstream in(path_ / relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    [[nodiscard]] static std::filesystem::path FreshPath() {
        static std::atomic<int> made{0};
        std::string name = "roziz-test-" + std::to_string(::getpid()) + "-" + std::to_string(made++);
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
            name += std::string("-") + test->test_suite_name() + "-" + test->name();
        }
        std::ranges::replace(name, '/', '_'); // parameterised tests' names hold slashes
        return std::filesystem::temp_directory_path() / name;
    }

    std::filesystem::path path_;
};

} // namespace testkit
