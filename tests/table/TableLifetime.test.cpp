// The table's parts claim their places when they wake and read absent from the moment they are
// destroyed, so the messaging layer reaches a live table or nothing.
#include "tests/table/TableScene.hpp"

#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/SoundManager.hpp"
#include "messaging/upward/WorldLiteNet.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"

#include <gtest/gtest.h>

namespace tabletest {
namespace {

using messaging::upward::Instance;
using RozIz::client::GamePlayController;
using RozIz::client::SoundManager;
using RozIz::client::WorldLiteNet;

template <class Service, class Live>
bool Holds(Live& live) {
    return Instance<Service>::Get().get() == static_cast<Service*>(&live);
}

TEST(TableLifetime, TheScenesPartsAreWhatTheMessagingLayerReaches) {
    TableScene scene;
    EXPECT_TRUE(Holds<messaging::upward::GamePlayController>(scene.table()));
    EXPECT_TRUE(Holds<messaging::upward::WorldLiteNet>(scene.net()));
    EXPECT_TRUE(Holds<messaging::upward::SoundManager>(scene.sound()));
    EXPECT_TRUE(scene.table().isGame());
    EXPECT_TRUE(scene.driver.engine().application().keepAwake());
}

TEST(TableLifetime, ADestroyedTableIsAbsentAtOnceAndPushesFindNothing) {
    TableScene scene;
    // No frame runs between Destroy and the next two checks, so the table must read as absent
    // within the same frame in which it is destroyed.
    platform::engine::Destroy(scene.driver.Find("Table"));
    EXPECT_EQ(Instance<messaging::upward::GamePlayController>::Get(), nullptr);
    // The concrete class has its own instance handle beside the messaging layer's Instance lookup,
    // and both have to read empty.
    EXPECT_EQ(GamePlayController::instance.Get(), nullptr);
    // The dispatcher needs both the table and its driver; the seat stays in the world only.
    scene.Enter("me", 0, 5000, "Me");
    // Enter goes through the client, which the scene holds apart from the table, so the world
    // still seats the player when no table is left to draw it.
    EXPECT_NE(scene.world->getPlayer("me"), nullptr);
    scene.driver.Frames(1);
    EXPECT_FALSE(scene.driver.IsActive(TableScene::Seat(0)));
}

TEST(TableLifetime, LeavingTheSceneTakesEveryPlaceAway) {
    TableScene scene;
    // The builder puts nothing into the Lobby scene, so a part found after the load could only be
    // one left over from the table.
    scene.driver.engine().scenes().Register(
        "Lobby", [](platform::engine::Scene&) -> std::optional<std::string> { return std::nullopt; });
    scene.driver.engine().scenes().LoadScene("Lobby");
    scene.driver.Frames(1);
    EXPECT_EQ(Instance<messaging::upward::GamePlayController>::Get(), nullptr);
    EXPECT_EQ(Instance<messaging::upward::WorldLiteNet>::Get(), nullptr);
    EXPECT_EQ(Instance<messaging::upward::SoundManager>::Get(), nullptr);
    EXPECT_EQ(WorldLiteNet::instance.Get(), nullptr);
    EXPECT_EQ(SoundManager::instance.Get(), nullptr);
    // Nothing is expected of these two pushes beyond returning: their handlers have to cope with
    // having no table, driver or sound to reach.
    scene.Enter("me", 0, 5000, "Me");
    scene.Push("OnUpdateCash", R"({"playerId":"me","cash":1,"cashGain":0,"expGain":0,"scr":0,"value":0})");
}

TEST(TableLifetime, ASecondControllerLeavesTheFirstInPlace) {
    TableScene scene;
    GamePlayController& first = scene.table();
    // The second controller sits on a root of its own in the same scene, so both are alive at once
    // and the one that woke first has to keep the place.
    auto& other = scene.driver.engine().scenes().activeScene().CreateRoot("OtherTable");
    other.AddComponent<GamePlayController>();
    EXPECT_EQ(GamePlayController::instance.Get(), &first);
    EXPECT_TRUE(Holds<messaging::upward::GamePlayController>(first));
}

} // namespace
} // namespace tabletest
