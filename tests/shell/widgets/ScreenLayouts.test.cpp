// The screens' layouts applied to a scene's panels: at start for the window's aspect, and again
// whenever a resize moves the aspect into another class.
#include "WidgetsTest.hpp"
#include "platform/engine/Transform.hpp"
#include "shell/layout/LobbyResponsive.hpp"
#include "shell/layout/ScreenLayout.hpp"

#include <map>

namespace shell::layout {
namespace {

using platform::engine::Vec2;
using platform::engine::Vec3;

// Compares the panels of a loaded scene with tables of expected scale and position, one joined
// table for each layout class. The fixture's driver loads the scene once and is then resized,
// while the start test builds a new driver for each screen size. The free ExpectLayout does the
// comparing for whichever driver it is given, and the fixture's method of the same name passes its
// own. The tables are constants that Expected copies from, so they have to stand above it.
struct Place {
    // Relative to "Canvas/", which ExpectLayout puts in front.
    const char* path;
    // Compared with z included, so a row with z 0 and one with z 1 are different expectations even
    // when x and y agree.
    Vec3 scale;
    Vec2 position;
};

const std::vector<Place> Lobby169 = {
    {"lobby/content", {1, 1, 1}, {0, 0}},           {"lobby/buttonBottom", {1, 1, 1}, {0, 60}},
    {"lobby/rozizRoom", {0.95F, 0.95F, 1}, {0, 0}}, {"lobby/btnRutTien", {1, 1, 1}, {0, 180}},
    {"lobby/header", {1, 1, 1}, {0, -40}},
};
// Here the room panel's z is 0 where 16:9 expects 1, so a switch between the two has to write all
// three parts of the scale.
const std::vector<Place> Lobby189 = {
    {"lobby/content", {0.9F, 0.9F, 0.9F}, {0, 0}}, {"lobby/buttonBottom", {1, 1, 1}, {0, 46}},
    {"lobby/rozizRoom", {0.9F, 0.9F, 0}, {0, 0}},  {"lobby/btnRutTien", {1, 1, 1}, {0, 180}},
    {"lobby/header", {1, 1, 1}, {0, -40}},
};
const std::vector<Place> Lobby219 = {
    {"lobby/content", {0.8F, 0.8F, 0.8F}, {0, 0}}, {"lobby/buttonBottom", {1, 1, 1}, {0, 21}},
    {"lobby/rozizRoom", {0.8F, 0.8F, 0}, {0, 0}},  {"lobby/btnRutTien", {1, 1, 1}, {0, 192}},
    {"lobby/header", {1, 1, 1}, {0, -45}},
};
const std::vector<Place> Slot169 = {
    {"slot/main", {1, 1, 1}, {0, 0}},
    {"slot/header", {1, 1, 1}, {0, -150}},
    {"slot/logo", {1, 1, 1}, {0, 40}},
    {"slot/historyBg", {0.9F, 0.9F, 1}, {0, 0}},
    {"slot/changeBetBg", {0.9F, 0.9F, 1}, {0, 0}},
    {"slot/helpBg", {0.9F, 0.9F, 1}, {0, 0}},
};
// a = 2 leaves the header as the scene set it.
const std::vector<Place> Slot189 = {
    {"slot/main", {0.8F, 0.8F, 0.8F}, {0, 0}},     {"slot/header", {1.1F, 1.1F, 1}, {0, -150}},
    {"slot/logo", {0.8F, 0.8F, 0.8F}, {0, 40}},    {"slot/historyBg", {0.9F, 0.9F, 1}, {0, 0}},
    {"slot/changeBetBg", {0.9F, 0.9F, 1}, {0, 0}}, {"slot/helpBg", {0.9F, 0.9F, 1}, {0, 0}},
};
// The header shrinks in y alone, to 0.8, where 18:9 enlarges it to 1.1 in both x and y.
const std::vector<Place> Slot219 = {
    {"slot/main", {0.8F, 0.8F, 0.8F}, {0, 0}},     {"slot/header", {1, 0.8F, 1}, {0, -145}},
    {"slot/logo", {0.7F, 0.7F, 0.7F}, {0, 32}},    {"slot/historyBg", {0.8F, 0.8F, 0}, {0, 0}},
    {"slot/changeBetBg", {0.8F, 0.8F, 0}, {0, 0}}, {"slot/helpBg", {0.8F, 0.8F, 0}, {0, 0}},
};
// Shared by 16:9 and 18:9, so a changed row changes what both of them expect.
const std::vector<Place> Slot2AndSplashAsSet = {
    {"slot2/changeBetBG", {1, 1, 1}, {0, 0}}, {"slot2/helpBG", {1, 1, 1}, {0, 0}},
    {"slot2/historyBG", {1, 1, 1}, {0, 0}},   {"slot2/chooseLineBG", {1, 1, 1}, {0, 0}},
    {"slot2/goldRush", {1, 1, 1}, {0, 0}},    {"slot2/contentPanel", {1, 1, 1}, {0, 0}},
    {"slot2/header", {1, 1, 1}, {0, -70}},    {"slot2/bottom", {1, 1, 1}, {0, 120}},
    {"splash/girl", {1, 1, 1}, {380, 300}},   {"splash/car", {1, 1, 1}, {-250, 60}},
};
// Names the same ten panels as the table above, so going back from 21:9 checks that each of them
// returns to its scene values.
const std::vector<Place> Slot2AndSplash219 = {
    {"slot2/changeBetBG", {0.8F, 0.8F, 0}, {0, 0}}, {"slot2/helpBG", {0.8F, 0.8F, 0}, {0, 0}},
    {"slot2/historyBG", {0.8F, 0.8F, 0}, {0, 0}},   {"slot2/chooseLineBG", {0.8F, 0.8F, 0}, {0, 0}},
    {"slot2/goldRush", {0.8F, 0.8F, 0}, {0, 0}},    {"slot2/contentPanel", {0.8F, 0.8F, 0}, {0, 0}},
    {"slot2/header", {1, 1, 1}, {0, -80}},          {"slot2/bottom", {1, 1, 1}, {0, 127}},
    {"splash/girl", {0.8F, 0.8F, 0}, {400, 324}},   {"splash/car", {0.8F, 0.8F, 0}, {-273, 50}},
};

// Appends copies of the tables in the order given. A path that stood in two parts would be checked
// twice, so differing rows for it could not both pass.
std::vector<Place> Join(std::initializer_list<const std::vector<Place>*> parts) {
    std::vector<Place> all;
    for (const auto* part : parts) {
        all.insert(all.end(), part->begin(), part->end());
    }
    return all;
}

// Built when the program starts, after the tables above it, since constants in one source file are
// initialised from top to bottom. Each layout gets 5 + 6 + 10 = 21 rows.
const std::map<ScreenLayout, std::vector<Place>> Expected = {
    {ScreenLayout::Screen169, Join({&Lobby169, &Slot169, &Slot2AndSplashAsSet})},
    {ScreenLayout::Screen189, Join({&Lobby189, &Slot189, &Slot2AndSplashAsSet})},
    {ScreenLayout::Screen219, Join({&Lobby219, &Slot219, &Slot2AndSplash219})},
};

void ExpectLayout(const platform::ui::testing::UiDriver& run, ScreenLayout layout) {
    // Checked apart from the transforms, so a failure shows whether the wrong layout was chosen or
    // the right one was applied wrongly.
    EXPECT_EQ(run.Get<LobbyResponsive>("Canvas").appliedLayout(), layout);
    for (const Place& place : Expected.at(layout)) {
        SCOPED_TRACE(place.path);
        const auto& transform = run.Find(std::string("Canvas/") + place.path).transform();
        EXPECT_EQ(transform.localScale(), place.scale);
        EXPECT_EQ(transform.anchoredPosition(), place.position);
    }
}

class ScreenLayoutsTest : public widgets::testing::WidgetsTest {
protected:
    // The base constructor has registered the layout components by now, so the scene finds their
    // names when it loads.
    ScreenLayoutsTest() { driver.LoadScene("Layouts"); }

    // The namespace is spelled out because this method's own name hides the free function.
    void ExpectLayout(ScreenLayout layout) { layout::ExpectLayout(driver, layout); }
    void ExpectFullScreenPanel(Vec2 size) {
        const auto& panel = driver.Find("Canvas/fullPanel").transform();
        EXPECT_EQ(panel.sizeDelta(), size);
        EXPECT_EQ(panel.anchoredPosition(), (Vec2{0, 0}));
    }
};

// The 18:9 class begins at an aspect of exactly 2: 2160 / 1080 = 2 is in it, while 2160 / 1081 is
// about 1.998 and still counts as 16:9. 2340 / 1080 is about 2.17 and falls into 21:9.
TEST_F(ScreenLayoutsTest, TheWindowsAspectChoosesTheLayoutAtStart) {
    // Each run starts at its screen size: the layouts apply when the scene wakes.
    const struct {
        int width;
        int height;
        ScreenLayout layout;
    } cases[] = {
        {1920, 1080, ScreenLayout::Screen169},
        {2160, 1080, ScreenLayout::Screen189},
        {2340, 1080, ScreenLayout::Screen219},
        {2160, 1081, ScreenLayout::Screen169},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        auto options = Options();
        options.width = c.width;
        options.height = c.height;
        // A new driver for each case, as the fixture's has already loaded its scene at the default
        // size.
        platform::ui::testing::UiDriver run(options);
        // The fixture's constructor registered components with its own driver only, so this one
        // needs them before its scene loads.
        layout::RegisterLayoutComponents(run.ui().components());
        run.LoadScene("Layouts");
        layout::ExpectLayout(run, c.layout);
    }
    // This looks at the fixture's driver, still at 1920 x 1080, where the panel is 4 units higher
    // than the screen.
    ExpectFullScreenPanel({1920, 1084});
}

TEST_F(ScreenLayoutsTest, AResizeIntoAnotherClassAppliesItsLayoutFromTheSceneAsDesigned) {
    ExpectLayout(ScreenLayout::Screen169);
    driver.SetScreenSize(2340, 1080);
    ExpectLayout(ScreenLayout::Screen219);
    // The expected size comes from the shell's own function, so this checks that the size reached
    // the panel; the literal 1920 x 1084 checks the numbers.
    ExpectFullScreenPanel(FullScreenPanelSize(2340, 1080));
    // From 21:9 to 18:9: what 18:9 leaves alone is as the scene set it, not as 21:9 left it.
    driver.SetScreenSize(2160, 1080);
    // For example, slot2/contentPanel goes from {0.8, 0.8, 0} back to {1, 1, 1}.
    ExpectLayout(ScreenLayout::Screen189);
    driver.SetScreenSize(1920, 1080);
    ExpectLayout(ScreenLayout::Screen169);
    ExpectFullScreenPanel({1920, 1084});
}

TEST_F(ScreenLayoutsTest, AResizeWithinAClassLeavesThePanelsAlone) {
    auto& content = driver.Find("Canvas/lobby/content").transform();
    // A scale that no layout table holds for this panel, so a layout applied again would overwrite
    // it and show.
    content.SetLocalScale({0.5F, 0.5F, 1});
    driver.SetScreenSize(1600, 1000); // still below 2
    EXPECT_EQ(content.localScale(), (Vec3{0.5F, 0.5F, 1}));
    // The full-screen panel follows the size even when the class stays the same.
    ExpectFullScreenPanel(FullScreenPanelSize(1600, 1000));
}

TEST_F(ScreenLayoutsTest, APanelShownAfterAResizeCatchesUpWhenEnabled) {
    auto& canvas = driver.Find("Canvas");
    canvas.SetActive(false);
    driver.SetScreenSize(2340, 1080);
    // While the canvas is inactive the resize passes it by, and the old layout is still reported.
    EXPECT_EQ(driver.Get<LobbyResponsive>("Canvas").appliedLayout(), ScreenLayout::Screen169);
    canvas.SetActive(true);
    ExpectLayout(ScreenLayout::Screen219);
}

} // namespace
} // namespace shell::layout
