/*
 * Tests the UiDriver itself, since other UI tests rely on its pointer, clock, log and screenshots.
 * Two helper components write down the calls they get, one for pointer presses and one for
 * visibility. The tests act through the driver, by canvas path or by world position, and compare
 * these lists or the engine's state with what a player's input and the camera should cause.
 */
#include "platform/ui/testing/UiDriver.hpp"

#include "UiTest.hpp"
#include "platform/engine/PlayerPrefs.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/HitArea.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace platform::ui::testing {
namespace {

// A button that tells whether it is held, as the screens' pressed-state buttons do.
class HeldButton : public Button {
public:
    // One entry per pointer event, true for down and false for up. The overrides also call Button,
    // so the normal click handling still runs.
    std::vector<bool> pressed;
    void OnPointerDown(const PointerEventData& data) override {
        pressed.push_back(true);
        Button::OnPointerDown(data);
    }
    void OnPointerUp(const PointerEventData& data) override {
        pressed.push_back(false);
        Button::OnPointerUp(data);
    }
};

// Hears its renderer come into and leave the camera's view.
class Watcher : public engine::Component, public VisibilityHandler {
public:
    std::vector<std::string> seen;
    void OnBecameVisible() override { seen.push_back("visible"); }
    void OnBecameInvisible() override { seen.push_back("hidden"); }
};

class DriverTest : public UiTest {};

// Press leaves the pointer down until Release, while Hold does both with the time in between. The
// list therefore shows two full pairs, and the clock has moved on by at least the second asked
// for.
TEST_F(DriverTest, HoldKeepsThePointerDownForTheTimeAsked) {
    auto& canvas = MakeCanvas();
    auto& object = Node(canvas, "fire", {0, 0}, {200, 200});
    object.AddComponent<Image>();
    auto& button = object.AddComponent<HeldButton>();
    const double start = driver.engine().time().time();
    driver.Press("Canvas/fire");
    EXPECT_TRUE(driver.ui().events().IsPointerHeld());
    EXPECT_EQ(driver.ui().events().PressedObject(), &object);
    driver.Release();
    driver.Hold("Canvas/fire", 1.0);
    EXPECT_EQ(button.pressed, (std::vector<bool>{true, false, true, false}));
    EXPECT_GE(driver.engine().time().time() - start, 1.0);
}

// The hit area covers x from -320 to -280 and y from 80 to 120, so {-290, 110} is a hit and {0, 0}
// is a miss. PressAt both presses and releases.
TEST_F(DriverTest, PressAtHitsWorldObjectsThroughTheCamera) {
    auto& fish = scene().CreateRoot("fish");
    fish.transform().SetLocalPosition(Vec2{-300, 100});
    fish.AddComponent<HitArea>().SetSize({40, 40});
    auto& button = fish.AddComponent<HeldButton>();
    driver.PressAt({-290, 110});
    EXPECT_EQ(button.pressed, (std::vector<bool>{true, false}));
    driver.PressAt({0, 0});
    EXPECT_EQ(button.pressed.size(), 2u);
}

// The sprite is 128 wide, so its edge lies 64 from its centre. Centred at -710 it ends at -646,
// left of the view's edge at -640; at -700 it ends at -636 and shows again. The renderer stays
// disabled for both moves, so the calls depend on bounds alone.
TEST_F(DriverTest, VisibilityFollowsTheBoundsEvenWhileTheRendererIsDisabled) {
    driver.PutSprite("bubble", {128, 128});
    auto& sprite = scene().CreateRoot("bubble");
    auto& renderer = sprite.AddComponent<SpriteRenderer>();
    renderer.SetSprite("bubble");
    auto& watcher = sprite.AddComponent<Watcher>();
    driver.Frames(1);
    EXPECT_TRUE(renderer.isVisible());
    renderer.SetEnabled(false);
    sprite.transform().SetLocalPosition(Vec2{-640 - 70, 0});
    driver.Frames(1);
    EXPECT_FALSE(renderer.isVisible());
    sprite.transform().SetLocalPosition(Vec2{-640 - 60, 0});  // its edge is back on screen
    driver.Frames(1);
    EXPECT_EQ(watcher.seen, (std::vector<std::string>{"visible", "hidden", "visible"}));
    // An inactive object is seen by no camera; its own handlers are inactive and hear nothing.
    sprite.SetActive(false);
    driver.Frames(1);
    EXPECT_FALSE(renderer.isVisible());
    EXPECT_EQ(watcher.seen.size(), 3u);
}

TEST_F(DriverTest, SettingsLogSeedAndScreenshotsAreAtHand) {
    driver.Settings().SetString("username", "teo");
    EXPECT_EQ(driver.Settings().GetString("username", ""), "teo");
    driver.SeedRandom(3);
    const int first = driver.engine().random().Range(0, 1000);
    // The same seed must restart the sequence, so the next draw equals the first.
    driver.SeedRandom(3);
    EXPECT_EQ(driver.engine().random().Range(0, 1000), first);
    platform::log::Debug("a line for the test");
    EXPECT_EQ(driver.Log().back(), "a line for the test");

    // With no screenshotter set there is nothing to write the picture, and the call throws.
    EXPECT_THROW(driver.Screenshot("x.png"), DriverError);
    std::size_t drawn = 0;
    // The callback returns no value on success and an error text on failure, which the driver
    // turns into a DriverError. It also counts the draw commands: the single Image makes one.
    driver.SetScreenshotter([&drawn](const engine::DrawList& frame, const std::filesystem::path& file) {
        drawn = frame.Commands().size();
        return file == "fail.png" ? std::optional<std::string>("no disk") : std::nullopt;
    });
    auto& canvas = MakeCanvas();
    Node(canvas, "box", {0, 0}, {10, 10}).AddComponent<Image>();
    driver.Frames(1);
    EXPECT_NO_THROW(driver.Screenshot("ok.png"));
    EXPECT_EQ(drawn, 1u);
    EXPECT_THROW(driver.Screenshot("fail.png"), DriverError);
}

} // namespace
} // namespace platform::ui::testing
