#pragma once

#include "server/accounts/AccountStore.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace server::accounts::testkit {

// A database file path unique to the running test (tests run as parallel processes), removed
// with its WAL side files before and after.
class TempDatabase {
public:
    TempDatabase() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("accounts-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(::getpid()) + ".db";
        for (char& c : name) {
            if (c == '/') {
                c = '_'; // parameterised test names carry slashes
            }
        }
        path_ = (std::filesystem::temp_directory_path() / name).string();
        Remove();
    }
    ~TempDatabase() { Remove(); }
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    void Remove() const {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(path_ + suffix, ignored);
        }
    }
    std::string path_;
};

// The smallest Argon2 cost, so that tests that hash many passwords stay fast.
[[nodiscard]] inline AccountStoreSettings FastSettings() {
    AccountStoreSettings settings;
    settings.hashLimits = PasswordHashLimits::Minimum();
    return settings;
}

} // namespace server::accounts::testkit
