#include "platform/sdl/GlyphAtlas.hpp"

#include "platform/sdl/SoftwareDrawTarget.hpp"
#include "tests/sdl/SharedFaces.hpp"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

// A software target that counts the flushes the atlas asks for: a reset must have what was
// queued drawn first.
class FlushCountingTarget final : public DrawTarget {
public:
    bool PutTexture(engine::TextureId id, const Picture& image) override { return inner.PutTexture(id, image); }
    void UpdateTexture(engine::TextureId id, const Picture& image, PixelPoint corner) override {
        inner.UpdateTexture(id, image, corner);
    }
    void RemoveTexture(engine::TextureId id) override { inner.RemoveTexture(id); }
    [[nodiscard]] bool HasTexture(engine::TextureId id) const override { return inner.HasTexture(id); }
    void AddQuad(engine::TextureId texture, const std::array<engine::Vec2, 4>& corners,
                 const std::array<engine::Vec2, 4>& uvs, Rgba8 color) override {
        inner.AddQuad(texture, corners, uvs, color);
    }
    void SetClip(const std::optional<PixelRect>& clip) override { inner.SetClip(clip); }
    void Flush() override { ++flushes; }

    SoftwareDrawTarget inner{64, 64};
    int flushes = 0;
};

// How many pixels of ink the page holds where the glyph's uvs point.
int InkWhereUvsPoint(FlushCountingTarget& target, const AtlasGlyph& glyph) {
    target.inner.Clear({0, 0, 0, 0});
    const engine::Rect& uv = glyph.uv;
    target.AddQuad(DrawTarget::GlyphPageTexture,
                   {engine::Vec2{0, 0}, engine::Vec2{64, 0}, engine::Vec2{64, 64}, engine::Vec2{0, 64}},
                   {engine::Vec2{uv.x, uv.y}, engine::Vec2{uv.x + uv.width, uv.y},
                    engine::Vec2{uv.x + uv.width, uv.y + uv.height}, engine::Vec2{uv.x, uv.y + uv.height}},
                   {255, 255, 255, 255});
    int ink = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            ink += PixelAt(target.inner.Canvas(), x, y)[3] > 128 ? 1 : 0;
        }
    }
    return ink;
}

TEST(GlyphAtlasTest, AFullPageStartsOverAfterAFlushAndKeepsServingGlyphs) {
    FlushCountingTarget target;
    GlyphAtlas atlas(target, testing::SharedFaces().Glyphs(), 128);

    const auto first = atlas.Find(U'Ô', 40, false);
    ASSERT_TRUE(first.has_value());
    EXPECT_GT(InkWhereUvsPoint(target, *first), 400);
    EXPECT_EQ(atlas.Find(U'Ô', 40, false)->uv, first->uv); // cached: same place
    EXPECT_FALSE(atlas.Find(U' ', 40, false).has_value()); // no ink

    // Forty large glyphs cannot share a 128-pixel page: it fills and starts over.
    for (char32_t letter = U'A'; letter < U'A' + 40; ++letter) {
        ASSERT_TRUE(atlas.Find(letter, 40, true).has_value());
    }
    EXPECT_GT(atlas.Resets(), 0);
    EXPECT_EQ(target.flushes, atlas.Resets());
    const auto again = atlas.Find(U'Ô', 40, false);
    ASSERT_TRUE(again.has_value());
    EXPECT_GT(InkWhereUvsPoint(target, *again), 400); // drawn again where its new uvs point

    // A glyph larger than the whole page is refused, not looped on.
    EXPECT_FALSE(atlas.Find(U'W', 400, true).has_value());
}

} // namespace
} // namespace platform::sdl
