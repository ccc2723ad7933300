/*
 * Checks how tar bytes become an in-memory archive and how that archive is written to disk. The
 * archives are built in memory from raw entries, so links, devices and escaping paths can be put
 * into them directly. Reading gives either an archive or an error text, and most tests flatten
 * that into one string where an empty one means success. The path rule is also tested by itself,
 * without a tar around it. The extraction tests each read a small valid archive first and then
 * write it below a temporary folder.
 */
#include "shell/bundles/BundleArchive.hpp"

#include "RawTar.hpp"
#include "shell/bundles/ArchivePath.hpp"
#include "tests/kit/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace shell::bundles {
namespace {

using testing::File;
using testing::Folder;
using testing::Hardlink;
using testing::RawEntry;
using testing::RawTar;
using testing::Special;
using testing::Symlink;
using Type = RawEntry::Type;

// Turns both outcomes into one string: the error text, or "" when the variant holds an archive. A
// refusal must therefore carry a non-empty text, or the tests would take it for a success.
[[nodiscard]] std::string ErrorOf(const std::variant<BundleArchive, std::string>& read) {
    const auto* error = std::get_if<std::string>(&read);
    return error != nullptr ? *error : "";
}

TEST(BundleArchiveTest, ReadsRegularFilesSortedByPathAndSkipsFolders) {
    // Five entries go in, out of order, and four files come out: the folder entry yields none, and
    // the rest sort by their first letters e, l, s, t.
    const std::string tar =
        RawTar({Folder("sprites/"), File("sprites/fish.svg", "<svg/>"),
                File("language/language.csv", "key,vi\nok,Đồng ý\n"), File("empty.txt"), File("tên tệp.txt", "ý")});
    const auto read = BundleArchive::Read(tar);
    ASSERT_EQ(ErrorOf(read), "");
    // A reference into `read`, so `read` has to stay alive as long as the archive is used.
    const auto& archive = std::get<BundleArchive>(read);
    ASSERT_EQ(archive.Files().size(), 4u);
    EXPECT_EQ(archive.Files()[0].path, "empty.txt");
    EXPECT_EQ(archive.Files()[1].path, "language/language.csv");
    EXPECT_EQ(archive.Files()[2].path, "sprites/fish.svg");
    EXPECT_EQ(archive.Files()[3].path, "tên tệp.txt") << "UTF-8 names as they are";
    ASSERT_NE(archive.Find("language/language.csv"), nullptr);
    EXPECT_EQ(*archive.Find("language/language.csv"), "key,vi\nok,Đồng ý\n");
    EXPECT_EQ(archive.Find("sprites"), nullptr) << "a folder is not a file";
    EXPECT_EQ(archive.Find("missing"), nullptr);
}

TEST(BundleArchiveTest, AnArchiveOfNoEntriesIsEmptyButNoBytesAreNoArchive) {
    const auto read = BundleArchive::Read(RawTar({}));
    ASSERT_EQ(ErrorOf(read), "");
    EXPECT_TRUE(std::get<BundleArchive>(read).Files().empty());
    EXPECT_NE(ErrorOf(BundleArchive::Read("")), "");
}

// A single bad entry refuses the whole archive, even when a good one stands before it, as in "link
// inside", "hard link" and "twice".
TEST(BundleArchiveTest, RefusesEntriesThatLeaveTheBundleOrAreNotPlainFiles) {
    constexpr std::string_view Outside = "path outside the bundle";
    constexpr std::string_view NotPlain = "not a regular file or folder";
    struct Case {
        const char* why;
        std::vector<RawEntry> entries;
        std::string_view error;
    };
    // Links are refused for their type and not for their target: "link inside" points at a file of
    // the same archive and still fails. The "too deep" path has seventeen parts, a to q.
    const Case cases[] = {
        {"parent", {File("../x", "evil")}, Outside},
        {"parent inside", {File("sprites/../../x", "evil")}, Outside},
        {"absolute", {File("/etc/passwd", "evil")}, Outside},
        {"absolute folder", {Folder("/")}, Outside},
        {"dot", {File("./x", "x")}, Outside},
        {"empty name", {File("a//b", "x")}, Outside},
        {"backslash", {File("..\\x", "x")}, Outside},
        {"control character", {File("a\nb", "x")}, Outside},
        {"too deep", {File("a/b/c/d/e/f/g/h/i/j/k/l/m/n/o/p/q", "x")}, Outside},
        {"symbolic link", {Symlink("link", "/etc/passwd")}, NotPlain},
        {"link inside", {File("a", "x"), Symlink("b", "a")}, NotPlain},
        {"hard link", {File("a", "x"), Hardlink("b", "a")}, NotPlain},
        {"hard link out", {Hardlink("b", "/etc/passwd")}, NotPlain},
        {"device", {Special("null", Type::CharDevice)}, NotPlain},
        {"pipe", {Special("pipe", Type::Fifo)}, NotPlain},
        {"twice", {File("a", "first"), File("a", "second")}, "archive holds a path twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Looks for part of the text, so the reader may add details around it. A successful read
        // gives "", which contains neither phrase, and fails here too.
        EXPECT_NE(ErrorOf(BundleArchive::Read(RawTar(c.entries))).find(c.error), std::string::npos);
    }
}

TEST(BundleArchiveTest, RefusedPathIsNotEchoed) {
    const std::string error = ErrorOf(BundleArchive::Read(RawTar({File("../secret-name", "x")})));
    // Needed before the next check, which would also pass on the empty text of a successful read.
    EXPECT_NE(error, "");
    EXPECT_EQ(error.find("secret-name"), std::string::npos) << error;
}

TEST(BundleArchiveTest, RefusesWhatGoesPastItsLimits) {
    // Small limits keep the cases short. Each one is inclusive: 100 bytes in an entry pass and 101
    // do not.
    const ArchiveLimits limits{.maxEntries = 3, .maxEntryBytes = 100, .maxTotalBytes = 150};
    struct Case {
        const char* why;
        std::vector<RawEntry> entries;
        bool refused;
    };
    // The refused cases cross one limit each. 101 bytes break the entry cap but stay under the
    // total of 150; 75 + 76 = 151 breaks the total with both entries under 100; one folder and
    // three files make 4 entries against 3.
    const Case cases[] = {
        {"entry at its cap", {File("a", std::string(100, 'a'))}, false},
        {"entry over its cap", {File("a", std::string(101, 'a'))}, true},
        {"total at its cap", {File("a", std::string(75, 'a')), File("b", std::string(75, 'b'))}, false},
        {"total over its cap", {File("a", std::string(75, 'a')), File("b", std::string(76, 'b'))}, true},
        {"entries at their cap", {File("a"), File("b"), File("c")}, false},
        {"entries over their cap (folders count)", {Folder("d/"), File("d/a"), File("d/b"), File("d/c")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ErrorOf(BundleArchive::Read(RawTar(c.entries), limits)) != "", c.refused);
    }
}

TEST(BundleArchiveTest, RefusesBytesThatAreNotAWholeTarArchive) {
    // The 2000 bytes of data need four 512-byte blocks after the header block, which leaves room
    // to cut the archive inside the header or inside the data.
    const std::string tar = RawTar({File("a", std::string(2000, 'a'))});
    struct Case {
        const char* why;
        std::string bytes;
    };
    // Cutting at 1024 keeps the header and only 512 of the 2000 bytes it announces; cutting at 100
    // ends inside the 512-byte header. The gzip case gives its length of 10 explicitly because the
    // literal holds zero bytes, and its padding takes it past one tar block.
    const Case cases[] = {
        {"text", "hello, this is not an archive at all, just some words that go on for a while"},
        {"cut in the data", tar.substr(0, 1024)},
        {"cut in the header", tar.substr(0, 100)},
        {"gzip", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + std::string(600, '\0')},
        {"header garbled",
         [&] {
             std::string bytes = tar;
             // XOR with a non-zero mask changes the byte whatever it held, so the stored checksum
             // no longer fits the header.
             bytes[150] ^= 0x55; // the checksum field
             return bytes;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(ErrorOf(BundleArchive::Read(c.bytes)), "");
    }
}

TEST(ArchivePathTest, PathsThatStayInsideTheirFolder) {
    // Dots are refused only when they are a whole part of the path: "a..b" and ".hidden" pass,
    // while "a/./b" and "a/.." below do not.
    for (const char* good : {"a", "language/language.csv", "sprites/ui/btn.svg", "Tên tệp.svg", "a..b", ".hidden"}) {
        SCOPED_TRACE(good);
        EXPECT_TRUE(IsArchivePath(good));
    }
    for (const char* bad : {"", "/", "/a", "a/", "..", "../a", "a/..", "a/./b", ".", "a//b", "a\\b", "a\tb", "a\x7f"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(IsArchivePath(bad));
    }
    // The longest path allowed is exactly the limit; one byte more is refused.
    EXPECT_TRUE(IsArchivePath(std::string(MaxArchivePathBytes, 'a')));
    EXPECT_FALSE(IsArchivePath(std::string(MaxArchivePathBytes + 1, 'a')));
}

class BundleArchiveExtractTest : public ::testing::Test {
protected:
    testkit::TemporaryFolder temporary_;
    // Refers into `temporary_`, which must stay declared above it because members are initialised
    // in order of declaration.
    const std::filesystem::path& root_ = temporary_.Path();
};

TEST_F(BundleArchiveExtractTest, WritesEveryFileBelowANewFolder) {
    const auto read = BundleArchive::Read(RawTar({File("a/b/c.txt", "deep"), File("top", "t")}));
    // std::get throws if the read was refused, so a broken setup ends the test here instead of
    // reaching the extraction.
    const auto& archive = std::get<BundleArchive>(read);
    const auto folder = root_ / "scene_lobby";
    // No value means success. The archive has no folder entries, so extraction has to make "a" and
    // "a/b" itself, along with the target.
    ASSERT_EQ(archive.ExtractTo(folder), std::nullopt);
    EXPECT_EQ(temporary_.Read("scene_lobby/a/b/c.txt"), "deep");
    EXPECT_EQ(temporary_.Read("scene_lobby/top"), "t");
}

TEST_F(BundleArchiveExtractTest, RefusesAFolderThatExistsOrIsALink) {
    const auto read = BundleArchive::Read(RawTar({File("x", "x")}));
    const auto& archive = std::get<BundleArchive>(read);
    std::filesystem::create_directories(root_ / "there");
    EXPECT_NE(archive.ExtractTo(root_ / "there"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(root_ / "there/x"));

    std::filesystem::create_directories(root_ / "elsewhere");
    // The link leads to a real, empty folder, so following it would succeed. The last check looks
    // in that folder to show that nothing was written through the link.
    std::filesystem::create_directory_symlink(root_ / "elsewhere", root_ / "link");
    EXPECT_NE(archive.ExtractTo(root_ / "link"), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(root_ / "elsewhere/x"));
}

TEST_F(BundleArchiveExtractTest, FailureRemovesWhatWasWritten) {
    // "a" as a file and as a folder cannot both be made.
    const auto read = BundleArchive::Read(RawTar({File("a", "file"), File("a/b", "x")}));
    // The read accepts this pair, since "a" and "a/b" are different paths; the clash appears only
    // on disk, when extraction is already under way.
    const auto& archive = std::get<BundleArchive>(read);
    EXPECT_NE(archive.ExtractTo(root_ / "out"), std::nullopt);
    // The target folder itself must go as well: ExtractTo refuses a folder that exists, so a
    // leftover would block the next attempt.
    EXPECT_FALSE(std::filesystem::exists(root_ / "out"));
}

} // namespace
} // namespace shell::bundles
