// Avatars and title badges: built-in sprites by what the server says, pictures from the social
// network's addresses through the cache, one loader across scenes.
#include "shell/pictures/ImageLoader.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/pictures/FacebookAddress.hpp"
#include "shell/pictures/TextureCache.hpp"
#include "tests/kit/services/FakeServices.hpp"

#include <gtest/gtest.h>

namespace shell::pictures {
namespace {

// Checks how a picture is chosen and fetched: IsFacebookAddress decides which addresses may be
// loaded, and ImageLoader turns a server's text or id into a sprite name on an Image. Plain
// numbers lead to built-in sprites at once, while an accepted address goes through a download and
// becomes a sprite named after the address's hash. The fixture loads a scene holding a loader and
// an avatar, and fake services stand in for network and files. The loader is reached through one
// static instance, which outlives a scene change.
TEST(FacebookAddressTest, TheHostIsComparedNotTheText) {
    const struct {
        const char* url;
        bool facebook;
    } cases[] = {
        {"https://graph.facebook.com/4/picture?type=large", true},
        {"http://facebook.com/p.png", true},
        {"https://M.FACEBOOK.COM:443/p.png", true},
        {"https://notfacebook.com/p.png", false},
        {"https://facebook.com.evil.example/p.png", false},
        {"https://evil.example/facebook.com/p.png", false},
        {"https://evil.example/p.png?from=facebook", false},
        {"https://facebook.com@evil.example/p.png", false},
        {"ftp://facebook.com/p.png", false},
        {"facebook", false},
        {"", false},
    };
    // The host must be facebook.com or end in .facebook.com, in either letter case and with or
    // without a port. The name counts for nothing in the path, in the query, before an @ or as the
    // front of a longer host. Only http and https pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsFacebookAddress(c.url), c.facebook);
    }
}

class ImageLoaderTest : public ::testing::Test {
protected:
    // The order matters: the component has to be registered before the scene that uses it is
    // loaded, and the sprites must be there before a loader looks for them. The context is ready
    // by then, since members are initialised before this body runs.
    ImageLoaderTest() : driver(Options()) {
        driver.LoadSprites(); // the art's built-in avatars and title badges among them
        ImageLoader::Register(driver.ui().components());
        driver.LoadScene("Lobby");
    }

    static platform::ui::testing::DriverOptions Options() {
        platform::ui::testing::DriverOptions options;
        options.scenesRoot = PICTURES_TEST_DATA "/scenes";
        return options;
    }

    // Needs a living loader, which the loaded scene supplies; the instance is looked up afresh on
    // each call.
    ImageLoader& loader() { return *ImageLoader::instance.Get(); }
    platform::ui::Image& avatar() { return driver.Get<platform::ui::Image>("Canvas/avatar"); }

    // Declared before the context, which is built from it and so must also be destroyed first.
    platform::services::FakeServices services;
    platform::ui::testing::UiDriver driver;
    shell::context::ScreenContext context{driver.engine(), services.Get()};
};

TEST_F(ImageLoaderTest, BuiltInAvatarsByWhatTheServerSays) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"", "img_avatar_6"},
        {"0", "img_avatar_6"},
        {"3", "img_avatar_9"},
        {"7", "img_avatar_13"},
        {"8", "img_avatar_6"},
        {" 12 ", "img_avatar_10"},
        {"+5", "img_avatar_11"},
        {"-1", "img_avatar_6"}, // img_avatar_5 is no sprite
        {"-9", "img_avatar_6"},
        // Anything else leaves the picture as it was.
        {"2147483648", "start"},
        {"abc", "start"},
        {"3.5", "start"},
        {"https://pictures.example/facebook.png", "start"},
        {"https://facebook.com@evil.example/a.png", "start"},
    };
    driver.PutSprite("start", {10, 10});
    // The sprite number is the remainder by 8, plus 6: 7 gives 13, 8 wraps to 6, and 12 leaves 4
    // and gives 10. The remainder keeps its sign, so -1 and -9 both lead to 5, which has no sprite
    // and falls back to 6. Spaces and a plus sign are accepted; 2147483648 doesn't fit in 32 bits
    // and counts as no number.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Resets the picture, so a case that should change nothing can't pass on the result of the
        // one before.
        avatar().SetSprite("start");
        loader().LoadAvatarFromUrl(avatar(), c.text);
        driver.Frames(3);
        EXPECT_EQ(avatar().sprite(), c.shown);
    }
    // Holds for all the cases together: not even the two addresses led to a request.
    EXPECT_TRUE(services.downloads.Requested().empty());

    // Once sprite 5 exists, the same -1 shows it, so the fallback depends on the missing sprite
    // and not on the sign.
    driver.PutSprite("img_avatar_5", {10, 10});
    loader().LoadAvatarFromUrl(avatar(), "-1");
    EXPECT_EQ(avatar().sprite(), "img_avatar_5");
}

TEST_F(ImageLoaderTest, TitleBadgesByIdWithTheFirstForUnknownOnes) {
    // Ids 10 and -1 have no badge of their own and get dh_0.
    for (const auto& [id, shown] : {std::pair{3, "dh_3"}, {9, "dh_9"}, {0, "dh_0"}, {10, "dh_0"}, {-1, "dh_0"}}) {
        SCOPED_TRACE(id);
        loader().LoadDHImage(avatar(), id);
        EXPECT_EQ(avatar().sprite(), shown);
    }
}

TEST_F(ImageLoaderTest, AFacebookAvatarIsDownloadedOnceAndShownAsASpriteOfItsSize) {
    const std::string url = "https://graph.facebook.com/4/picture?type=large";
    // The sprite's name comes from a hash of the address, so the test can work it out without
    // asking the loader.
    const std::string sprite = "download/" + std::to_string(TextureCache::GetStableHashCode(url));
    services.downloads.Serve(url, *services.images.EncodePng({40, 30, std::vector<std::uint8_t>(40 * 30 * 4, 7)}));
    loader().LoadAvatarFromUrl(avatar(), url);
    driver.Frames(5);
    EXPECT_EQ(avatar().sprite(), sprite);
    ASSERT_TRUE(driver.sprites().Contains(sprite));
    EXPECT_EQ(driver.sprites().Find(sprite)->size, (platform::ui::Vec2{40, 30}));

    // Puts another picture up first, so the second load has to set the sprite again to pass.
    avatar().SetSprite("img_avatar_6");
    loader().LoadAvatarFromUrl(avatar(), url);
    driver.Frames(5);
    EXPECT_EQ(avatar().sprite(), sprite);
    // Two loads but a single request: the second was answered without the network.
    EXPECT_EQ(services.downloads.Requested(), std::vector<std::string>{url});
}

TEST_F(ImageLoaderTest, OfflineNothingIsShownFromAnAddressEvenWithACachedFile) {
    const std::string url = "https://graph.facebook.com/5/picture";
    // The file is where the cache would look for it, so its absence from the screen is due to the
    // missing network alone.
    ASSERT_EQ(services.files.Write(TextureCache::FileOf(url), *services.images.EncodePng({1, 1, {1, 2, 3, 4}})),
              std::nullopt);
    services.reachability.reachable = false;
    loader().LoadAvatarFromUrl(avatar(), url);
    driver.Frames(5);
    EXPECT_EQ(avatar().sprite(), "img_avatar_9");
    const auto lines = driver.Log();
    // The missing connection is logged exactly once for the one attempt.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string(ImageLoader::NoConnection)), 1);
    // Built-in avatars need no network.
    loader().LoadAvatarFromUrl(avatar(), "2");
    EXPECT_EQ(avatar().sprite(), "img_avatar_8");
}

TEST_F(ImageLoaderTest, AnImageDestroyedWhileItsPictureDownloadsIsLeftAlone) {
    const std::string url = "https://graph.facebook.com/6/picture";
    loader().LoadAvatarFromUrl(avatar(), url);
    driver.Frames(2);
    // The image goes while its request is waiting, and the picture is served only afterwards, so
    // the download completes with nothing left to show it on.
    platform::engine::Destroy(driver.Find("Canvas/avatar"));
    services.downloads.Serve(url, *services.images.EncodePng({1, 1, {1, 2, 3, 4}}));
    driver.Frames(5);
    // The download must have finished and not be left waiting for an image that is gone.
    EXPECT_EQ(services.downloads.Pending(), 0u);
}

TEST_F(ImageLoaderTest, TheFirstLoaderServesEveryScene) {
    ImageLoader* first = ImageLoader::instance.Get();
    ASSERT_NE(first, nullptr);
    driver.LoadScene("Table");
    // The second scene brings a loader of its own; the instance must still be the first one, and
    // the newcomer's object must have left the scene.
    EXPECT_EQ(ImageLoader::instance.Get(), first) << "it survived the scene change and the copy went";
    EXPECT_EQ(driver.engine().scenes().activeScene().Find("Loader"), nullptr);
    // The surviving loader has to work on the new scene's avatar: 1 plus 6 is 7.
    loader().LoadAvatarFromUrl(avatar(), "1");
    EXPECT_EQ(avatar().sprite(), "img_avatar_7");
}

} // namespace
} // namespace shell::pictures
