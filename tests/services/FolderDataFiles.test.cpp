// The data folder on disk: names that stay inside it, private folders and files, and writes
// that never leave half a file.
#include "platform/services/FolderDataFiles.hpp"

#include "tests/kit/TemporaryFolder.hpp"
#include "tests/services/FileMode.hpp"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace platform::services {
namespace {

namespace fs = std::filesystem;

class FolderDataFilesTest : public ::testing::Test {
protected:
    // Counts folders as well as files at any depth, so a temporary file left behind anywhere shows
    // up in the number.
    [[nodiscard]] std::size_t EntriesUnder(const fs::path& folder) const {
        return static_cast<std::size_t>(
            std::distance(fs::recursive_directory_iterator(folder), fs::recursive_directory_iterator()));
    }

    testkit::TemporaryFolder temporary_;
    // Neither of these two levels exists at first, which lets the tests tell whether a call has
    // touched the disk.
    fs::path root_ = temporary_.Path() / "share" / "roziz";
    FolderDataFiles files_{root_};
};

TEST_F(FolderDataFilesTest, NamesThatCouldLeaveTheFolderAreRefusedWithoutTouchingTheDisk) {
    // The explicit length keeps the zero byte in the name. 256 characters is one too many, as the
    // 255 accepted further down shows.
    const std::string refused[] = {
        "", ".", "..", "a/b", "../x", "/etc", "a\\b", std::string("a\0b", 3), std::string(256, 'n')};
    for (const std::string& name : refused) {
        // Prints the name escaped, so the zero byte and the empty name can be read in a failure
        // message.
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_EQ(files_.Write({.folder = {}, .name = name}, "x"), "bad file name");
        EXPECT_EQ(files_.Read({.folder = {}, .name = name}, 10).error, "bad file name");
        EXPECT_EQ(files_.MakeFolder(name), "bad file name");
        if (!name.empty()) { // an empty folder is the data folder itself
            EXPECT_EQ(files_.Write({.folder = name, .name = "ok"}, "x"), "bad file name");
            EXPECT_FALSE(files_.Exists({.folder = name, .name = "ok"}));
        }
    }
    // A first write would create the data folder, so its absence shows that the names were refused
    // before any work on disk.
    EXPECT_FALSE(fs::exists(root_));
    // A leading dash or leading dots do no harm: of the names made of dots, only "." and ".."
    // themselves are refused above.
    for (const std::string& name : {std::string("-123.png"), std::string("..x"), std::string(255, 'n')}) {
        EXPECT_TRUE(IsPlainName(name)) << name;
    }
}

TEST_F(FolderDataFilesTest, WritingCreatesPrivateFoldersOnDemandAndReadsBack) {
    const DataPath picture{.folder = "download", .name = "-371857150.png"};
    EXPECT_FALSE(files_.Exists(picture));
    ASSERT_EQ(files_.Write(picture, "png bytes"), std::nullopt);
    EXPECT_TRUE(files_.Exists(picture));
    EXPECT_EQ(files_.Read(picture, 100).bytes, "png bytes");
    // The 9 bytes exceed the cap of 3, and the read fails instead of returning the first 3.
    EXPECT_EQ(files_.Read(picture, 3).error, "too large");
    EXPECT_EQ(files_.Read({.folder = "download", .name = "other"}, 100).error, "missing");
    // Both the data folder and the one inside it were made by that single write, and each must be
    // private.
    EXPECT_EQ(Mode(root_), fs::perms::owner_all);
    EXPECT_EQ(Mode(root_ / "download"), fs::perms::owner_all);
    EXPECT_EQ(Mode(root_ / "download" / "-371857150.png"), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(files_.MakeFolder("bundles"), std::nullopt);
    EXPECT_TRUE(fs::is_directory(root_ / "bundles"));
}

TEST_F(FolderDataFilesTest, AnUnwritableDataFolderIsAnErrorAndNothingIsWritten) {
    // A regular file where a folder should be: no mkdir succeeds under it, even as root.
    const fs::path blocker = temporary_.Path() / "blocker";
    ASSERT_EQ(engine::files::WriteAtomically(blocker, "file"), std::nullopt);
    FolderDataFiles blocked(blocker / "roziz");
    EXPECT_TRUE(blocked.Write({.folder = {}, .name = "settings"}, "x").has_value());
    EXPECT_TRUE(blocked.MakeFolder("download").has_value());
    EXPECT_EQ(blocked.Read({.folder = {}, .name = "settings"}, 10).error, "missing");
    // The one entry is the blocker itself.
    EXPECT_EQ(EntriesUnder(temporary_.Path()), 1u);
}

TEST_F(FolderDataFilesTest, AWriteThatFailsHalfWayLeavesTheOldFileWholeAndNoTemporaryFile) {
    const DataPath settings{.folder = {}, .name = "settings.json"};
    ASSERT_EQ(files_.Write(settings, "old"), std::nullopt);
    // A file-size limit makes the disk "full" after 4 KiB: the write fails part-way through.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // The signal is ignored before the limit is set because its default action ends the process.
    // Ignored, the write call returns an error instead.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again.
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = files_.Write(settings, std::string(1 << 20, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    // Checked only after the limit and the handler are restored. Both belong to the whole process,
    // so a failed ASSERT before that would leave them in force for later tests.
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("write"), std::string::npos) << *error;
    EXPECT_EQ(files_.Read(settings, 100).bytes, "old");
    // Only settings.json remains; a leftover temporary file would make it 2.
    EXPECT_EQ(EntriesUnder(root_), 1u);
}

} // namespace
} // namespace platform::services
