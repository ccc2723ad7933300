// The sea's views on the table scene: the build from the snapshot with the seats it holds, a
// kill by a seated player flying to that seat through the table's own death list, the toasts in
// the table's bars, and the whole table drawn with a lively sea.
#include "tests/table/TableScene.hpp"

#include "messaging/json/JSON.hpp"
#include "platform/sdl/OffscreenRenderer.hpp"
#include "platform/sdl/SpriteAtlas.hpp"
#include "platform/sdl/TextFaces.hpp"
#include "table/views/Parking.hpp"
#include "tests/kit/LivelySea.hpp"
#include "world/TimeUtil.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace tabletest {
namespace {

using platform::engine::Vec2;

// Local rather than world coordinates: the world view is mirrored for the own seat, so a view's
// local place stays comparable with the unmirrored playerPos of a server seat.
[[nodiscard]] Vec2 Local(const platform::engine::GameObject& object) { return object.transform().localPosition().xy(); }

// A player the snapshot seats, as the world reads the server's record.
void SeatInSnapshot(TableScene& scene, const std::string& playerId, int seat, const std::string& nickname) {
    // Seat 2 gets account id 202. The nickname is pasted into the JSON as it stands, so it must
    // hold no quote or backslash.
    scene.world->RegisterPlayer(playerId, seat,
                                Kestrum::JSON::Parse(R"({"id":)" + std::to_string(200 + seat) + R"(,"nickname":")" +
                                                     nickname + R"(","avatar":"2","cash":5000,"level":2})"));
}

// The seat is filled straight in the world and no "OnEnterPlayer" is pushed, so the active player
// and the name block checked here come from buildWorld itself. Nobody enters as "me", so the view
// is not turned and server seat 2 is also local seat 2.
TEST(TableSea, TheBuildMakesEveryViewAndShowsTheSeatsOfTheSnapshot) {
    TableScene scene;
    scene.world->ParseJson(testkit::LivelySea(10, 4));
    SeatInSnapshot(scene, "p2", 2, "Hương");
    scene.net().buildWorld();
    EXPECT_TRUE(scene.net().gameLoaded());
    auto* views = scene.net().views.Get();
    ASSERT_NE(views, nullptr);
    EXPECT_EQ(views->allFish().size(), scene.world->allObjects.size() + scene.world->allSpecialObjects.size());
    EXPECT_EQ(views->allBullet().size(), scene.world->bulletPool.size());
    EXPECT_EQ(views->effects().coinPool().size(), 2 * scene.world->bulletPool.size());
    EXPECT_EQ(scene.net().listPlayerActive.at(2), "p2");
    EXPECT_EQ(scene.driver.Text(TableScene::Info(2) + "/Info/Name"), "Hương");
    // A second build adds nothing.
    scene.net().buildWorld();
    // Read through the pointer taken after the first build, so the views must also outlive the
    // second one.
    EXPECT_EQ(views->allFish().size(), scene.world->allObjects.size() + scene.world->allSpecialObjects.size());
}

// Follows one kill from the push to the parked view. The push reaches the table through the
// dispatcher, the next frame empties the table's death list and takes three coins from the pool,
// the fish glides to the killer's place, and at the end both the view and the coins are given
// back.
TEST(TableSea, AKillFliesToTheKillersSeatWithItsCoins) {
    TableScene scene;
    scene.world->ParseJson(testkit::LivelySea(6, 4));
    scene.net().buildWorld();
    scene.Enter("me", 1, 100000, "Me");
    scene.Enter("p3", 3, 5000, "Bé Cá");
    const auto& fish = *scene.world->allObjects.front();
    auto* view = scene.net().views->getFishById(fish.ID);
    ASSERT_NE(view, nullptr);
    // Dropped here so that the clips counted at the end belong to this kill alone.
    scene.driver.audio().ClearRecords();
    scene.Push("OnObjectDie", R"({"id":)" + std::to_string(fish.ID) + R"(,"time":)" +
                                  std::to_string(RozIz::Libs::TimeUtil::TimeStamp() + 5000) +
                                  R"(,"playerId":"p3","value":"750"})");
    scene.driver.Frames(1);
    EXPECT_TRUE(scene.table().listFishDie.empty());
    EXPECT_EQ(scene.net().views->effects().coinPool().inUseCount(), 3U);
    // With the frame already run this stops one sixtieth short of three seconds: the fish has all
    // but arrived, hence the tolerance of 2, but is not parked yet. The two frames further down
    // carry it past the end.
    scene.driver.Advance(3.0 - 2.0 / 60.0);
    // Indexed by the server seat. The own seat is 1, so the player sees seat 3 at local place 3 ^
    // 1 = 2, but the view's local position is not mirrored.
    const Vec2 seat = RozIz::client::GamePlayController::playerPos[3];
    EXPECT_NEAR(Local(view->gameObject()).x, seat.x, 2.0f);
    EXPECT_NEAR(Local(view->gameObject()).y, seat.y, 2.0f);
    scene.driver.Frames(2);
    EXPECT_EQ(Local(view->gameObject()), table::views::ParkedAt);
    const auto played = scene.driver.audio().PlayedClips();
    EXPECT_EQ(std::count(played.begin(), played.end(), "coin"), 3);
    EXPECT_EQ(scene.net().views->effects().coinPool().inUseCount(), 0U);
}

// The second entry comes while the first toast is still up, so it takes the next bar instead of
// replacing the text. After 3.1 seconds the first bar is hidden again.
TEST(TableSea, PlayersJoiningShowInTheTablesToastBars) {
    TableScene scene;
    scene.Enter("me", 0, 100000, "Me");
    EXPECT_TRUE(scene.driver.IsActive("Canvas/Toasts/Toast0"));
    EXPECT_EQ(scene.driver.Text("Canvas/Toasts/Toast0/Text"), "Me đã tham gia bàn chơi");
    scene.Enter("p1", 1, 5000, "Đức");
    EXPECT_EQ(scene.driver.Text("Canvas/Toasts/Toast1/Text"), "Đức đã tham gia bàn chơi");
    scene.driver.Advance(3.1);
    EXPECT_FALSE(scene.driver.IsActive("Canvas/Toasts/Toast0"));
}

// Declaration order matters here: the renderer is built on the loaded faces, and the scene's art
// callback fills the atlas by reference, so both stand before the scene and outlive it.
TEST(TableSea, ALivelyTableDrawnWithTheRealArt) {
    const auto faces = platform::sdl::TextFaces::Load();
    ASSERT_NE(faces, nullptr) << "no text face: run scripts/setup";
    platform::sdl::OffscreenRenderer renderer(1920, 1080, *faces);
    platform::sdl::SpriteAtlas atlas;
    TableScene scene({.room = 2, .art = [&](platform::engine::SpriteCatalog& catalog) {
                          atlas = platform::sdl::BuildSpriteAtlas(std::string(ROZIZ_ASSETS_DIR) + "/sprites",
                                                                  platform::sdl::RasterScales::ForViewWidth(1920), 1,
                                                                  catalog);
                      }});
    // Possible only now, because the atlas is filled while the scene is being constructed.
    ASSERT_TRUE(platform::sdl::UploadPages(atlas, renderer.Target()));
    scene.world->ParseJson(testkit::LivelySea(24, 11));
    for (std::size_t i = 0; i < scene.world->allObjects.size(); ++i) {
        // Spreads the fish over the types 0 to 18 without 12: index 12 becomes 13, index 13 stays
        // 13 and index 19 starts again at 0. It is done before buildWorld, which makes the views
        // from these objects.
        scene.world->allObjects[i]->Type = static_cast<RozIz::Libs::Config::FishType>(i % 19 == 12 ? 13 : i % 19);
    }
    scene.net().buildWorld();
    scene.Enter("me", 1, 1250000, "Me");
    scene.Enter("p0", 0, 98765, "Trần Văn Đức", "5");
    scene.Enter("p2", 2, 4200, "Nguyễn Thị Thanh Hương", "2");
    scene.Enter("p3", 3, 31000000, "Bé Cá", "7");
    scene.driver.Advance(1.2);
    for (int volley = 0; volley < 5; ++volley) {
        for (const char* shooter : {"me", "p0", "p2", "p3"}) {
            // Fired directly into the world, not through the table's own Shoot. The angles run
            // 0.7, 1.1, 1.5, 1.9 and 2.3, the same for the four shooters of a volley.
            scene.world->Shoot(shooter, 0.7f + 0.4f * static_cast<float>(volley),
                               RozIz::Libs::Config::BulletType::Bullet2, -1, false, false);
        }
        // World and scene are moved by the same 0.08 seconds after each volley, which spaces the
        // volleys out in the picture.
        scene.world->Update(0.08f);
        scene.driver.Advance(0.08);
    }
    scene.Push("OnObjectDie", R"({"id":)" + std::to_string(scene.world->allObjects[4]->ID) + R"(,"time":)" +
                                  std::to_string(RozIz::Libs::TimeUtil::TimeStamp() + 5000) +
                                  R"(,"playerId":"p2","value":"12500"})");
    scene.net().views->effects().ShowGrid({-120, 100}, 2);
    // Short against the three seconds or so of a dying fish's flight, so the picture catches it on
    // its way to seat 2.
    scene.driver.Advance(0.4);

    renderer.Render(scene.driver.Frame());
    // Only the saving is checked, where nullopt means success; what the picture shows is left to
    // the eye.
    ASSERT_EQ(renderer.SavePng(std::string(TABLE_SCREENSHOTS) + "/table_sea.png"), std::nullopt);
}

} // namespace
} // namespace tabletest
