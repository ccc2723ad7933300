#pragma once

#include "server/accounts/AccountStore.hpp"
#include "server/accounts/WorkerPool.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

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

// Delivers what the pool has finished until done() holds, or 10 s pass; whether it holds.
[[nodiscard]] inline bool DeliverUntil(WorkerPool& workers, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        if (workers.DeliverFinished() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return true;
}

} // namespace server::accounts::testkit
