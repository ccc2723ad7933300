#pragma once

#include "messaging/upward/WorldLiteNet.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Controller.hpp"
#include "table/views/WorldViews.hpp"
#include "world/GameRozIz.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace RozIz::client {

// The table's driver, on the world view's object (the sea's fish, bullets and coins are drawn
// below it, in the world's own orientation). One lives in the table scene: it claims
// `instance` and the messaging layer's WorldLiteNet place when it wakes (the first live one
// keeps both) and gives them up when destroyed.
//
// Here: the seats whose panels are shown (`listPlayerActive`), the mirror of the view by the
// player's seat (Flip), the loading panel's routines, and the build of the sea's views, pools
// and seat panels once the snapshot is in (buildWorld); the views themselves, their effects
// and the toasts are the sea's (`views`, beside this driver). The connection and the summary
// are the join road's; until it is in, the messaging layer's calls for them are written to
// the debug log. Main thread only.
class WorldLiteNet final : public platform::ui::Controller, public messaging::upward::WorldLiteNet {
public:
    static inline platform::engine::InstanceSlot<WorldLiteNet> instance;

    // The coin layer, beside the world view (mirrored on its own), and the sea's views on this
    // object; parts.
    platform::engine::Handle<platform::engine::GameObject> coinParent;
    platform::engine::Handle<table::views::WorldViews> views;
    // Server seat -> player id of every seat whose panel is shown.
    std::map<std::int32_t, std::string> listPlayerActive;

    // The client world this table draws (the one attached to the manager's client); the join
    // road attaches it. Held weakly: the client owns it.
    void AttachWorld(const std::shared_ptr<Libs::GameRozIz>& world) { world_ = world; }
    [[nodiscard]] std::shared_ptr<Libs::GameRozIz> world() const { return world_.lock(); }
    // Set by the view build once the bullet views exist.
    void SetGameLoaded(bool loaded) { gameLoaded_ = loaded; }
    // The attached world's views and effect pools (each part only while it is empty), then
    // the panel of every seated player whose seat is not shown yet, then the shell's loading
    // icon hidden. Nothing without a world.
    void buildWorld();

    // Mirrors an object by the player's server seat (CPlayer::posIndex): scale x -1 for seats
    // 1 and 2, y -1 for 2 and 3; an axis not mirrored keeps its scale.
    static void Flip(platform::engine::GameObject& object);

    // The loading bar's last stage: 0.8 to 1 in 0.3 s, then after 0.5 s the panel hides. Run
    // once for each fish view the view build makes.
    [[nodiscard]] platform::engine::Routine HideLoadingPanel();
    // Two staged steps of the loading bar: 0.5 to 0.65 in 0.5 s, 0.5 s later 0.65 to 0.8 in
    // 0.5 s, then 0.5 s more.
    [[nodiscard]] platform::engine::Routine LoadingFake();

    [[nodiscard]] bool gameLoaded() const override { return gameLoaded_; }
    // Seats outside 0..3 are refused (logged).
    void AddPlayerActive(std::int32_t seat, const std::string& playerId) override;
    void RemovePlayerActive(std::int32_t seat) override;
    void CheckToast(const std::string& message) override;
    [[nodiscard]] std::shared_ptr<messaging::upward::FishView> getFishById(std::int32_t fishId) override;
    void ShowInforWhenDisconnect() override;
    void QuitGame() override;

protected:
    void OnAwake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GiveUpPlaces();

    std::weak_ptr<Libs::GameRozIz> world_;
    bool gameLoaded_ = false;
};

} // namespace RozIz::client
