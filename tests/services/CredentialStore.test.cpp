// Credentials without a keyring: the user-only file, what it does with damage, and that a
// secret never reaches the log.
#include "platform/services/FileCredentialStore.hpp"
#include "platform/services/FolderDataFiles.hpp"
#include "platform/services/OpenCredentialStore.hpp"

#include "platform/log/Log.hpp"
#include "tests/kit/TemporaryFolder.hpp"
#include "tests/services/FileMode.hpp"
#include "tests/services/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::services {
namespace {

namespace fs = std::filesystem;

// Holds spaces, punctuation and multi-byte characters, so it comes back equal only if the store
// keeps bytes exactly. It is also distinctive enough that finding it in a log or an error text is
// no accident.
constexpr std::string_view Password = "Mật-khẩu_bí.mật 42";

class FileCredentialStoreTest : public ::testing::Test {
protected:
    // Built from the store's own file name, so the tests can inspect or damage the file behind the
    // store's back.
    [[nodiscard]] fs::path File() const { return temporary_.Path() / FileCredentialStore::File.name; }

    // The order matters: the data files take this folder's path and the store takes the data
    // files, so each member is built after the one it needs and destroyed before it.
    testkit::TemporaryFolder temporary_;
    FolderDataFiles files_{temporary_.Path()};
    FileCredentialStore store_{files_};
};

TEST_F(FileCredentialStoreTest, PutGetAndDeleteByKeyInAFileOnlyTheUserCanRead) {
    EXPECT_EQ(store_.Get("password"), std::nullopt);
    ASSERT_EQ(store_.Put("password", Password), std::nullopt);
    // An equals sign and a line break are what the file uses to separate keys and entries, so this
    // value survives only if secrets are encoded on the way in.
    ASSERT_EQ(store_.Put("token", "t=1\nsecond line"), std::nullopt);
    EXPECT_EQ(store_.Get("password"), Password);
    EXPECT_EQ(store_.Get("token"), "t=1\nsecond line");
    EXPECT_EQ(Mode(File()), fs::perms::owner_read | fs::perms::owner_write);

    ASSERT_EQ(store_.Put("password", "other"), std::nullopt);
    EXPECT_EQ(store_.Get("password"), "other");
    ASSERT_EQ(store_.Delete("password"), std::nullopt);
    // Deleting a key that is already gone counts as success, so callers need not look first.
    ASSERT_EQ(store_.Delete("password"), std::nullopt);
    EXPECT_EQ(store_.Get("password"), std::nullopt);
    EXPECT_EQ(store_.Get("token"), "t=1\nsecond line");
}

// Putting the same secret again must still bring the mode back to owner-only. A store that skipped
// unchanged values, or rewrote the file in place, would leave it readable by others.
TEST_F(FileCredentialStoreTest, AFileOthersCouldReadIsReplacedByAPrivateOne) {
    ASSERT_EQ(store_.Put("password", Password), std::nullopt);
    fs::permissions(File(),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(store_.Put("password", Password), std::nullopt);
    EXPECT_EQ(Mode(File()), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FileCredentialStoreTest, BadKeysAndSecretsAreRefused) {
    // A key stands unencoded before the equals sign on its line, so a separator inside it would
    // corrupt the file. Empty, overlong (65 characters) and non-ASCII keys are refused as well.
    for (const std::string& key : {std::string(), std::string("a b"), std::string("a=b"), std::string("k\n"),
                                   std::string(65, 'k'), std::string("khóa")}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store_.Put(key, "x").has_value());
    }
    // The explicit length keeps the zero byte, since a plain literal would end at "a".
    EXPECT_TRUE(store_.Put("k", std::string("a\0b", 3)).has_value());
    // 4096 bytes is the largest secret taken, and one more is refused.
    EXPECT_TRUE(store_.Put("k", std::string(4097, 's')).has_value());
    EXPECT_EQ(store_.Put("k", std::string(4096, 's')), std::nullopt);
    EXPECT_EQ(store_.Get("k"), std::string(4096, 's'));
}

TEST_F(FileCredentialStoreTest, DamagedLinesAreSkippedAndTheRestStillRead) {
    // Written straight to the file to get past the checks in Put. The bad lines have, in turn, no
    // equals sign, an empty key, a space in the key, characters outside base64, and a value that
    // decodes to a zero byte.
    ASSERT_EQ(engine::files::WriteAtomically(File(),
                                             "garbage\n"
                                             "=AAAA\n"
                                             "bad key=cw==\n"
                                             "notbase64=%%%\n"
                                             "nul=YQBi\n" // "a\0b"
                                             "good=cGFzcw==\n"
                                             "\n\n"),
              std::nullopt);
    EXPECT_EQ(store_.Get("good"), "pass");
    for (const char* key : {"garbage", "notbase64", "nul"}) {
        EXPECT_EQ(store_.Get(key), std::nullopt) << key;
    }
    // A Put rewrites the file from the entries it could read, so the good one must be carried over
    // with the new one.
    ASSERT_EQ(store_.Put("other", "x"), std::nullopt);
    EXPECT_EQ(store_.Get("good"), "pass");
}

TEST_F(FileCredentialStoreTest, AFileTooLargeToBeOursIsNeitherReadNorOverwritten) {
    // At 1 MiB the file is refused as a whole. Were it taken for an empty store, the Put below
    // would replace it, which the unchanged size rules out.
    const std::string huge(1024 * 1024, 'a');
    ASSERT_EQ(engine::files::WriteAtomically(File(), huge), std::nullopt);
    EXPECT_EQ(store_.Get("good"), std::nullopt);
    EXPECT_TRUE(store_.Put("good", "x").has_value());
    EXPECT_EQ(fs::file_size(File()), huge.size());
}

TEST_F(FileCredentialStoreTest, AnUnwritableDataFolderFailsThePutWithAText) {
    // A regular file stands where a parent folder is needed, so the data folder cannot be created.
    ASSERT_EQ(engine::files::WriteAtomically(temporary_.Path() / "blocker", "file"), std::nullopt);
    FolderDataFiles blocked(temporary_.Path() / "blocker" / "data");
    FileCredentialStore store(blocked);
    const auto error = store.Put("password", Password);
    ASSERT_TRUE(error.has_value());
    // Callers may show or log the error text, so it must not quote the secret.
    EXPECT_EQ(error->find(Password), std::string::npos);
    EXPECT_EQ(store.Get("password"), std::nullopt);
}

TEST_F(FileCredentialStoreTest, NoSecretEverReachesTheLog) {
    const log::Capture capture;
    ASSERT_EQ(store_.Put("password", Password), std::nullopt);
    EXPECT_EQ(store_.Get("password"), Password);
    ASSERT_EQ(engine::files::WriteAtomically(File(), std::string(1024 * 1024, 'a')), std::nullopt);
    EXPECT_EQ(store_.Get("password"), std::nullopt); // logged: the file is unreadable
    // Proves that the store did log something, without which the next check would pass on an empty
    // log.
    EXPECT_FALSE(capture.Lines().empty());
    EXPECT_FALSE(capture.Contains(Password));
}

// Without a session bus (none set, or one that is not there) the file in the data folder
// serves, and the log says so once.
TEST(OpenCredentialStoreTest, WithoutASecretServiceTheFileServesAndTheLogSaysSoOnce) {
    testkit::TemporaryFolder temporary;
    // The second address names a socket in the fresh temporary folder, where nothing listens.
    const std::optional<std::string> buses[] = {std::nullopt, "unix:path=" + (temporary.Path() / "no-bus").string()};
    for (const auto& bus : buses) {
        SCOPED_TRACE(bus.value_or("no bus"));
        const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", bus);
        // D-Bus clients may also look for a bus in the runtime folder, so it is moved away from
        // the user's real one.
        const ScopedEnvironment runtime("XDG_RUNTIME_DIR", temporary.Path().string());
        FolderDataFiles files(temporary.Path() / "data");
        // A new capture for each round, so the count of one covers a single opening with its Put
        // and Get.
        const log::Capture capture;
        const auto store = OpenCredentialStore("test.app", files);
        ASSERT_EQ(store->Put("password", Password), std::nullopt);
        EXPECT_TRUE(files.Exists(FileCredentialStore::File));
        EXPECT_EQ(store->Get("password"), Password);
        const auto lines = capture.Lines();
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find("no Secret Service") != std::string::npos; }),
            1);
        EXPECT_FALSE(capture.Contains(Password));
    }
}

} // namespace
} // namespace platform::services
