// The download-once picture cache over the fake services: which request downloads, what lands
// in the data folder, what is refused.
#include "shell/pictures/TextureCache.hpp"
#include "PicturesTest.hpp"

namespace shell::pictures {
namespace {

using platform::services::DataPath;

// The hash names the cache files, so these values must stay fixed: with another result for the
// same address, a file kept earlier would no longer be found. The case "a\0bc" is built with an
// explicit length of 4 so that the zero gets into the string, and it hashes like "a", because the
// units after the zero do not count.
TEST(StableHashTest, TwoLanesOverTheUtf16UnitsStoppingAtAZero) {
    const struct {
        std::string text;
        std::int32_t hash;
    } cases[] = {
        {"abc", 1099313834},
        {"", 371857150},
        {"a", 372029373},
        {std::string("a\0bc", 4), 372029373},
        {"abcd", -1664220650},
        {"Xin chào", 2023194375},
        {"\xF0\x9F\x98\x80", 1126268081}, // one character, two 16-bit units
        {"http://127.0.0.1/a.png", -311476758},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextureCache::GetStableHashCode(c.text), c.hash);
    }
    // The name is the signed decimal hash with ".png" behind it, so a negative hash gives a
    // leading minus, as for "abcd".
    EXPECT_EQ(TextureCache::FileOf("abc").folder, "download");
    EXPECT_EQ(TextureCache::FileOf("abc").name, "1099313834.png");
    EXPECT_EQ(TextureCache::FileOf("abcd").name, "-1664220650.png");
}

class TextureCacheTest : public testing::PicturesTest {
protected:
    static constexpr const char* Url = "http://pictures.example/a.png";
    // Where the cache keeps the picture of Url. The tests read, write and look for this path
    // directly, to see what a request left behind.
    const DataPath file = TextureCache::FileOf(Url);
};

TEST_F(TextureCacheTest, APictureIsDownloadedOnceAndKeptAsPng) {
    const auto picture = Picture(3, 2, 0x40);
    services.downloads.Serve(Url, Encoded(picture));
    const auto first = Fetch(Url);
    EXPECT_EQ(first.times, 1);
    EXPECT_EQ(first.picture, picture);
    ASSERT_TRUE(services.files.HasFolder("download"));
    // The kept bytes are compared with a fresh encoding of the picture, so both the place and the
    // format of the file are checked.
    const auto written = services.files.Read(file, TextureCache::MaxPictureBytes);
    ASSERT_TRUE(written.bytes.has_value());
    EXPECT_EQ(*written.bytes, Encoded(picture));

    // The second request runs the whole routine again and still delivers once, but the list of
    // requested addresses keeps its single entry.
    const auto second = Fetch(Url);
    EXPECT_EQ(second.times, 1);
    EXPECT_EQ(second.picture, picture);
    EXPECT_EQ(services.downloads.Requested(), std::vector<std::string>{Url}) << "the second from the file";
}

// A failure leaves no file behind, so nothing stands in the way of the next request: it goes to
// the network again, which makes two downloads in all.
TEST_F(TextureCacheTest, AFailedDownloadDeliversNothingAndTheNextRequestTriesAgain) {
    services.downloads.ServeError(Url, "HTTP 404");
    const auto failed = Fetch(Url);
    EXPECT_EQ(failed.times, 1);
    EXPECT_FALSE(failed.picture.has_value());
    EXPECT_FALSE(services.files.Exists(file));

    services.downloads.Serve(Url, Encoded(Picture(1, 1, 9)));
    EXPECT_TRUE(Fetch(Url).picture.has_value());
    EXPECT_EQ(services.downloads.Requested().size(), 2u);
}

TEST_F(TextureCacheTest, ACacheFileThatDoesNotDecodeIsDownloadedAgainAndReplaced) {
    // Four ways a file can be useless: text, no bytes, an encoded picture cut off after 12 bytes,
    // and one byte more than the cap on reading.
    const std::string corruptFiles[] = {"not a picture", "", Encoded(Picture(2, 2, 1)).substr(0, 12),
                                        std::string(TextureCache::MaxPictureBytes + 1, 'x')};
    for (const std::string& corrupt : corruptFiles) {
        // Only the first 16 bytes go into the trace, as the last case is longer than
        // MaxPictureBytes.
        SCOPED_TRACE(corrupt.substr(0, 16));
        // Each round first overwrites the good file that the round before left, or the cache would
        // answer without a download.
        ASSERT_EQ(services.files.Write(file, corrupt), std::nullopt);
        const auto picture = Picture(2, 1, 0x7F);
        services.downloads.Serve(Url, Encoded(picture));
        const auto delivered = Fetch(Url);
        EXPECT_EQ(delivered.picture, picture);
        EXPECT_EQ(*services.files.Read(file, TextureCache::MaxPictureBytes).bytes, Encoded(picture));
    }
    // One download for each of the four bad files.
    EXPECT_EQ(services.downloads.Requested().size(), 4u);
}

// A refused address still ends the routine with exactly one delivery, an empty one, so a caller
// waiting for its callback is not left hanging. The refusal comes before any request: the list of
// downloads stays empty over all the rounds, even for the address that is https but has a blank in
// it.
TEST_F(TextureCacheTest, OnlyWellFormedHttpAndHttpsAddressesAreDownloaded) {
    for (const char* url : {"file:///etc/passwd", "ftp://pictures.example/a.png", "javascript:alert(1)",
                            "pictures.example/a.png", "https://pictures.example/a b.png", ""}) {
        SCOPED_TRACE(url);
        const auto delivered = Fetch(url);
        EXPECT_EQ(delivered.times, 1);
        EXPECT_FALSE(delivered.picture.has_value());
        EXPECT_FALSE(services.files.Exists(TextureCache::FileOf(url)));
    }
    EXPECT_TRUE(services.downloads.Requested().empty());
}

TEST_F(TextureCacheTest, WhatIsNotAPictureWithinTheCapsIsNeitherShownNorKept) {
    const std::string tooLarge(TextureCache::MaxPictureBytes + 1, 'x');
    // Both bodies arrive as successful downloads; the first fails to decode and the second is one
    // byte over the cap. As neither is kept, the second round cannot be answered from a file of
    // the first.
    for (const std::string& body : {std::string("<html>not found</html>"), tooLarge}) {
        services.downloads.Serve(Url, body);
        const auto delivered = Fetch(Url);
        EXPECT_EQ(delivered.times, 1);
        EXPECT_FALSE(delivered.picture.has_value());
        EXPECT_FALSE(services.files.Exists(file));
    }
}

TEST_F(TextureCacheTest, FailuresToReadOrWriteTheFileDeliverNothing) {
    services.downloads.Serve(Url, Encoded(Picture(1, 1, 1)));
    // The download itself works here. The picture is withheld because it could not be stored, and
    // the request still counts, which is the first of the two expected at the end.
    services.files.FailWrites("disk full");
    EXPECT_FALSE(Fetch(Url).picture.has_value());
    EXPECT_FALSE(services.files.Exists(file));

    services.files.FailWrites(std::nullopt);
    ASSERT_TRUE(Fetch(Url).picture.has_value());
    // The good file from the fetch above is still there but cannot be read. Unlike a file that
    // does not decode, this leads to no new download, so the count stays at two.
    services.files.FailReads("permission denied");
    const auto unreadable = Fetch(Url);
    EXPECT_EQ(unreadable.times, 1);
    EXPECT_FALSE(unreadable.picture.has_value());
    EXPECT_EQ(services.downloads.Requested().size(), 2u) << "an unreadable file is not downloaded over";
}

} // namespace
} // namespace shell::pictures
