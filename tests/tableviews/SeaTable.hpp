#pragma once

#include "messaging/upward/WorldLiteNet.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/testing/UiDriver.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/views/Fish.hpp"
#include "table/views/WorldViews.hpp"
#include "tests/kit/CallLog.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"
#include "tests/tableviews/FakeTableHost.hpp"
#include "world/GameRozIz.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tableviews {

// The driver's side the messaging layer reaches: the views' fish and toasts, the seat list.
class ViewsDriver final : public messaging::upward::WorldLiteNet {
public:
    explicit ViewsDriver(table::views::WorldViews& views) : views_(views) {}

    std::map<std::int32_t, std::string> listPlayerActive;

    [[nodiscard]] bool gameLoaded() const override { return true; }
    void AddPlayerActive(std::int32_t seat, const std::string& playerId) override {
        listPlayerActive.emplace(seat, playerId);
    }
    void RemovePlayerActive(std::int32_t seat) override { listPlayerActive.erase(seat); }
    void CheckToast(const std::string& message) override;
    [[nodiscard]] std::shared_ptr<messaging::upward::FishView> getFishById(std::int32_t fishId) override;
    void ShowInforWhenDisconnect() override {}
    void QuitGame() override {}

private:
    platform::engine::Handle<table::views::WorldViews> views_;
};

struct SeaOptions {
    // The player's own server seat; the world layer and the coin layer are mirrored by it.
    int ownSeat = 0;
    RozIz::client::RoomType roomType = RozIz::client::RoomType::Freedom;
    // Normal fish of the snapshot (the golden frog and the bomb fish come with them).
    int fish = 12;
    std::uint32_t seed = 3;
    // Fills the sprite catalogue before the scene loads; empty: the art's sizes, no pictures.
    std::function<void(platform::engine::SpriteCatalog&)> art{};
};

// The sea of a table visit loaded headless from assets/scenes/sea_views.json with the art's
// sizes: a client world built from a server world's snapshot with every fish alive on the
// screen, its views and effects built, the recording table controller and a fake table above
// the views registered, the world layer mirrored for the own seat. Pushes go through the real
// dispatcher; Advance steps the world before each frame, as the table's poll does. The session
// and the configuration are reset on construction and destruction.
class SeaTable {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit SeaTable(SeaOptions options = {});
    ~SeaTable();
    SeaTable(const SeaTable&) = delete;
    SeaTable& operator=(const SeaTable&) = delete;

    // One push with its body as JSON text, applied as the client's poll applies it.
    void Push(std::string_view route, std::string_view body);
    // "OnEnterPlayer" of a player at a server seat; the own player is "me".
    void Enter(const std::string& playerId, int seat, const std::string& nickname);
    // "OnObjectDie" of a fish by a player, newer than anything the fish has seen.
    void Kill(std::int32_t fishId, const std::string& playerId, std::int64_t value);
    void RemoveAll();

    // Frames of FrameSeconds, the world stepped before each.
    void Advance(double seconds);
    void Frames(int count);

    [[nodiscard]] table::views::WorldViews& views() const;
    [[nodiscard]] RozIz::Libs::RozIzObject& Object(std::size_t index) const { return *world->allObjects.at(index); }
    [[nodiscard]] RozIz::client::Fish& ViewOf(const RozIz::Libs::RozIzObject& object) const;
    // Where an object is drawn, in scene world units.
    [[nodiscard]] static platform::engine::Vec2 Drawn(const platform::engine::GameObject& object) {
        return object.transform().position().xy();
    }

    platform::ui::testing::UiDriver driver;
    testkit::CallLog log;
    std::shared_ptr<testkit::RecordingGamePlayController> controller;
    std::shared_ptr<FakeTableHost> host;
    std::shared_ptr<ViewsDriver> net;
    std::shared_ptr<RozIz::Libs::GameRozIz> world;

private:
    std::int64_t nextStamp_;
};

} // namespace tableviews
