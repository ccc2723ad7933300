/*
 * Checks reading a folder tree of SVG files, once as sizes put into a catalog and once as a list
 * that keeps the text of each drawing. Both report trouble as error lines beside the good results,
 * so one bad file does not cost the others.
 */
#include "platform/engine/SpriteFolder.hpp"

#include "tests/kit/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace platform::engine {
namespace {

namespace fs = std::filesystem;

class SpriteFolderTest : public ::testing::Test {
protected:
    void Write(const fs::path& relative, std::string_view text) { temporary_.Write(relative, text); }

    // Looks for a part of the line, which leaves the wording around the path free to change.
    [[nodiscard]] static bool AnyErrorNames(const std::vector<std::string>& errors, std::string_view fragment) {
        for (const std::string& line : errors) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    testkit::TemporaryFolder temporary_;
    // Members are initialised in the order they are declared, so this has to stay below
    // temporary_.
    const fs::path root_ = temporary_.Path();
};

TEST_F(SpriteFolderTest, SizesComeFromEveryFileInEveryFolderAndBrokenFilesNameThemselves) {
    Write("fish/fish_3_0.svg", R"(<svg width="120" height="60"/>)");
    Write("fish/fish_3_1.svg", R"(<svg viewBox="0 0 122 58"/>)");
    Write("avatar/img_avatar_6.svg", R"(<svg width="96" height="96"/>)");
    Write("avatar/notes.txt", "not art");
    Write("broken/coin.svg", "<svg width=\"50%\"/>");
    Write("z/img_avatar_6.svg", R"(<svg width="1" height="1"/>)");

    SpriteCatalog catalog;
    const auto errors = PutSpriteSizes(root_, catalog);

    // Five SVG files give three sizes and two errors, one for the relative width and one for the
    // repeated name. The text file counts as neither.
    EXPECT_EQ(catalog.Size(), 3u);
    ASSERT_TRUE(catalog.Contains("fish_3_1"));
    EXPECT_EQ(catalog.Find("fish_3_1")->size, (Vec2{122, 58}));
    // Reading sizes loads no image, so the entry has a size and no texture.
    EXPECT_EQ(catalog.Find("fish_3_1")->texture, NoTexture);
    EXPECT_EQ(catalog.Find("img_avatar_6")->size, (Vec2{96, 96})); // the first by path wins
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(AnyErrorNames(errors, "broken/coin.svg"));
    EXPECT_TRUE(AnyErrorNames(errors, "z/img_avatar_6.svg"));
}

TEST_F(SpriteFolderTest, ReadsInPathOrderAndKeepsTheArt) {
    Write("b.svg", R"(<svg width="2" height="2"/>)");
    Write("a/c.svg", R"(<svg width="1" height="1"/>)");
    const SpriteFolder folder = ReadSpriteFolder(root_);
    ASSERT_EQ(folder.sprites.size(), 2u);
    // The order is that of the whole relative path: a/c.svg comes before b.svg although c sorts
    // after b.
    EXPECT_EQ(folder.sprites[0].name, "c");
    EXPECT_EQ(folder.sprites[1].name, "b");
    EXPECT_EQ(folder.sprites[1].svg, R"(<svg width="2" height="2"/>)");
    EXPECT_TRUE(folder.errors.empty());
}

TEST_F(SpriteFolderTest, AMissingFolderIsOneErrorNotACrash) {
    const SpriteFolder folder = ReadSpriteFolder(root_ / "absent");
    EXPECT_TRUE(folder.sprites.empty());
    ASSERT_EQ(folder.errors.size(), 1u);
    EXPECT_TRUE(AnyErrorNames(folder.errors, "absent"));
}

} // namespace
} // namespace platform::engine
