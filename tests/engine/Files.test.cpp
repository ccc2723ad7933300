/*
 * Checks the file helpers against a real temporary folder: a write that replaces, reads with a
 * size cap, writes that fail, and the data folder override. Each test gets its own fixture, so an
 * entry count sees only what that test made.
 */
#include "platform/engine/Files.hpp"

#include "tests/kit/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace platform::engine {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    [[nodiscard]] std::size_t EntryCount() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    // Must stay above folder_: members initialise in this order, and folder_ takes its path from
    // here.
    testkit::TemporaryFolder temporary_;
    const fs::path folder_ = temporary_.Path();
};

TEST_F(FilesTest, AtomicWriteReplacesAndReadsBackWithinTheCap) {
    const fs::path file = folder_ / "settings.json";
    ASSERT_EQ(files::WriteAtomically(file, "old"), std::nullopt);
    ASSERT_EQ(files::WriteAtomically(file, "new text"), std::nullopt);
    EXPECT_EQ(files::ReadWhole(file, 100).bytes, "new text");
    // The text has 8 bytes, over the cap of 3, and the read reports an error instead of cutting
    // it.
    EXPECT_EQ(files::ReadWhole(file, 3).error, "too large");
    EXPECT_EQ(files::ReadWhole(folder_ / "absent", 100).error, "missing");
    EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(FilesTest, AFailedWriteLeavesNoTemporaryFileAndTheTargetAsItWas) {
    const fs::path target = folder_ / "busy";
    fs::create_directories(target / "inside"); // a non-empty folder cannot be renamed over
    const auto error = files::WriteAtomically(target, "bytes");
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("rename"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(EntryCount(), 1u);
    // A missing parent folder also comes back as an error.
    EXPECT_TRUE(files::WriteAtomically(folder_ / "no-such-folder" / "x", "bytes").has_value());
}

TEST_F(FilesTest, DataFolderFollowsTheOverride) {
    files::OverrideDataFolder(folder_);
    EXPECT_EQ(files::DataFolder("roziz"), folder_);
    files::OverrideDataFolder(std::nullopt);
    EXPECT_EQ(files::DataFolder("roziz").filename(), "roziz");
}

} // namespace
} // namespace platform::engine
