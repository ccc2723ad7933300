/*
 * Draws images through the test driver and checks the quads of the resulting frame: place, texture
 * coordinates, colour and covered area. The fixture registers one sprite and puts images on a
 * shared canvas; a test sets an image up, then calls Drawn() to run a frame and read its quads.
 * Filled images are judged by total area and not by corners, so the test doesn't depend on how a
 * fill is split into quads. The expected area comes from sampling points, apart from the image's
 * own geometry.
 */
#include "platform/ui/Image.hpp"

#include "UiTest.hpp"
#include "platform/ui/CanvasGroup.hpp"

#include <cmath>

namespace platform::ui::testing {
namespace {

using engine::DrawQuad;

// The part of a 100 x 100 square around the origin a fill shows, found by sampling a grid: the
// share of a side (cuts) or of the angle swept from the origin's direction (radial).
float ExpectedArea(Image::FillMethod method, int origin, bool clockwise, float amount) {
    // 400 steps over 100 units give cells of 0.25, so each sample that is shown stands for 0.0625
    // square units.
    constexpr int Steps = 400;
    constexpr float Cell = 100.0f / Steps;
    // Indexed by origin, counter-clockwise from the x axis with y up: 0 starts at the bottom, 1 at
    // the right, 2 at the top, 3 at the left.
    static constexpr float OriginDegrees[] = {270, 0, 90, 180};
    int inside = 0;
    for (int i = 0; i < Steps; ++i) {
        for (int j = 0; j < Steps; ++j) {
            const float x = -50 + (static_cast<float>(i) + 0.5f) * Cell;
            const float y = -50 + (static_cast<float>(j) + 0.5f) * Cell;
            bool shown = false;
            if (method == Image::FillMethod::Horizontal) {
                shown = origin == 0 ? x + 50 < amount * 100 : 50 - x < amount * 100;
            } else if (method == Image::FillMethod::Vertical) {
                shown = origin == 0 ? y + 50 < amount * 100 : 50 - y < amount * 100;
            } else {
                float degrees = std::atan2(y, x) * 180.0f / 3.14159265f - OriginDegrees[origin];
                // The inner fmod can leave a negative angle, so a full turn is added and the rest
                // taken again: -90 becomes 270. Without this, angles just behind the origin would
                // count as swept.
                degrees = std::fmod(std::fmod(clockwise ? -degrees : degrees, 360.0f) + 360.0f, 360.0f);
                shown = degrees < amount * 360.0f;
            }
            inside += shown ? 1 : 0;
        }
    }
    return static_cast<float>(inside) * Cell * Cell;
}

// The shoelace sum over the four corners, made absolute so that the winding doesn't matter. Two
// corners that coincide add nothing, so a quad folded into a triangle is measured correctly too.
float Area(const DrawQuad& quad) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = quad.corners[i];
        const Vec2 q = quad.corners[(i + 1) % 4];
        twice += p.x * q.y - q.x * p.y;
    }
    return std::abs(twice) / 2.0f;
}

class ImageTest : public UiTest {
protected:
    ImageTest() : canvas(MakeCanvas()) {
        // The sprite is twice as wide as high and takes the right half and the first quarter of
        // the height of its texture, so mixed-up axes show in the tests.
        driver.sprites().Put("wide", {.texture = 3, .uv = {0.5f, 0, 0.5f, 0.25f}, .size = {200, 100}});
    }
    Image& Picture(Vec2 size, std::string_view sprite = "wide") {
        auto& image = Node(canvas, "image", {0, 0}, size).AddComponent<Image>();
        image.SetSprite(sprite);
        return image;
    }
    std::vector<DrawQuad> Drawn() {
        driver.Frames(1);
        return driver.Frame().Quads();
    }

    engine::GameObject& canvas;
};

TEST_F(ImageTest, DrawsItsSpriteInTheRectWithTheSpritesPlaceInTheAtlas) {
    Picture({100, 50});
    const auto quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, 3u);
    // A 100 x 50 rect centred on the 1920 x 1080 screen starts at 960 - 50 and 540 - 25.
    EXPECT_EQ(quads[0].corners[0], (Vec2{910, 515}));
    EXPECT_EQ(quads[0].corners[2], (Vec2{1010, 565}));
    EXPECT_EQ(quads[0].uvs[0], (Vec2{0.5f, 0}));
    EXPECT_EQ(quads[0].uvs[2], (Vec2{1, 0.25f}));
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteAndNativeSizeTakesItsSize) {
    auto& image = Picture({100, 100});
    image.SetPreserveAspect(true);
    auto quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].corners[2].x - quads[0].corners[0].x, 100);
    // The 200 x 100 sprite is scaled by the smaller of 100 / 200 and 100 / 100, so the height
    // becomes 50.
    EXPECT_FLOAT_EQ(quads[0].corners[2].y - quads[0].corners[0].y, 50);
    image.SetNativeSize();
    EXPECT_EQ(image.transform().sizeDelta(), (Vec2{200, 100}));
}

TEST_F(ImageTest, FilledImagesShowTheirAmountCutFromASideOrSweptRound) {
    const struct {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    } cases[] = {
        {Image::FillMethod::Horizontal, 0, true, 0.3f},  {Image::FillMethod::Horizontal, 1, true, 0.7f},
        {Image::FillMethod::Vertical, 0, true, 0.5f},    {Image::FillMethod::Radial360, 0, true, 0.1f},
        {Image::FillMethod::Radial360, 2, true, 0.375f}, {Image::FillMethod::Radial360, 1, false, 0.6f},
        {Image::FillMethod::Radial360, 3, true, 0.99f},  {Image::FillMethod::Radial360, 2, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + " origin " + std::to_string(c.origin) + " amount " +
                     std::to_string(c.amount));
        auto& image = Picture({100, 100});
        image.SetType(Image::Type::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        float area = 0.0f;
        for (const DrawQuad& quad : Drawn()) {
            area += Area(quad);
        }
        // The radial amount is a share of the angle, not of the area: 0.1 from the bottom sweeps
        // 36 degrees, a triangle of 50 * 50 * tan(36) / 2, about 908 and not 1000. The tolerance
        // is 0.3 % of the square.
        EXPECT_NEAR(area, ExpectedArea(c.method, c.origin, c.clockwise, c.amount), 30.0f);
        // An image left in place would add its area to the next case's sum.
        engine::Destroy(image.gameObject());
    }
}

TEST_F(ImageTest, AnUnknownSpriteDrawsNothingAndAGroupFadesWhatFollowsIt) {
    Picture({100, 100}, "no_such_sprite");
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(driver.Log().back().find("no_such_sprite") != std::string::npos);

    auto& faded = Node(canvas, "faded", {0, 0}, {10, 10});
    faded.AddComponent<CanvasGroup>().SetAlpha(0.25f);
    auto& inner = Node(faded, "inner", {0, 0}, {10, 10}).AddComponent<Image>();
    inner.SetColor({1, 1, 1, 0.5f});
    const auto quads = Drawn();
    ASSERT_EQ(quads.size(), 1u);
    // The image's own alpha times the group's: 0.5 * 0.25.
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.125f);
}

} // namespace
} // namespace platform::ui::testing
