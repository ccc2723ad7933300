#pragma once

#include "messaging/upward/FishView.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/Controller.hpp"
#include "table/views/BombPickGate.hpp"
#include "table/views/Bullet.hpp"
#include "table/views/EffectPools.hpp"
#include "table/views/Fish.hpp"
#include "table/views/TableHost.hpp"
#include "table/views/TargetLock.hpp"
#include "table/views/ToastQueue.hpp"
#include "world/Config.hpp"
#include "world/GameRozIz.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace table::views {

// The sea of a table visit as the player sees it: one view per fish, special object and pooled
// bullet of the client world, the effect pools, the bomb picks and the toasts. The build makes
// every view and effect once, after the snapshot is in; the world adds no objects afterwards,
// so nothing is created or destroyed during play. Every frame (Update) the fish views and then
// the shown bullet views copy the world, which the table must have stepped before: a component
// that polls the client sits before this one in the frame's update order.
//
// The world is held weakly (the client owns it): once it is gone nothing is refreshed. The
// table is reached through TableHost while one is registered; without it deaths show no
// flight, taps lock nothing and effects that need a seat are skipped. Main thread only.
class WorldViews final : public platform::ui::Controller {
public:
    template <class T>
    using Handle = platform::engine::Handle<T>;
    using GameObject = platform::engine::GameObject;

    // Scene parts: the layers (fish, bullets, nets and values inside the mirrored world layer;
    // coins in a layer mirrored on its own; animated coins unmirrored) and the templates of the
    // views and effects. The animated-coin layer holds the landing points "Pos0" to "Pos3" by
    // local seat.
    Handle<GameObject> fishParent;
    Handle<GameObject> bulletParent;
    Handle<GameObject> gridParent;
    Handle<GameObject> earnTextParent;
    Handle<GameObject> coinParent;
    Handle<GameObject> animCoinParent;
    Handle<RozIz::client::Fish> fishTemplate;
    Handle<RozIz::client::Bullet> bulletTemplate;
    Handle<RozIz::client::Grid> gridTemplate;
    Handle<RozIz::client::EarnValue> earnValueTemplate;
    Handle<RozIz::client::Coin> coinTemplate;
    Handle<RozIz::client::AnimCoin> animCoinTemplate;

    // Scene field: a fish's shadow lies this far from the fish, in scene world units (the
    // screen's orientation, whatever the mirror).
    platform::engine::Vec2 lightDirection{0.2f, 0.2f};

    // The targeted fire's lock, which the fish views keep on the locked fish.
    TargetLock lock;

    // The views of the world's objects and bullets, then the effect pools. Each part is built
    // only while it is empty, so a second call adds nothing.
    void buildWorld(const std::shared_ptr<RozIz::Libs::GameRozIz>& world);
    // Every fish view, then every shown bullet view, from the world.
    void RefreshViews();

    // The view of a world object id (fish or special), or null.
    [[nodiscard]] RozIz::client::Fish* getFishById(std::int32_t id) const;
    // The same, kept alive for the messaging layer's use; null when there is none.
    [[nodiscard]] std::shared_ptr<messaging::upward::FishView> FishViewById(std::int32_t id) const;
    // The view of a world bullet id (the first made for it), or null.
    [[nodiscard]] RozIz::client::Bullet* getBulletById(std::int32_t id) const;
    // The layer a normal fish of that kind is drawn in; fishParent for a kind outside the table.
    [[nodiscard]] GameObject* listFishParent(RozIz::Libs::Config::FishType kind) const;
    [[nodiscard]] const std::vector<Handle<RozIz::client::Fish>>& allFish() const { return allFish_; }
    [[nodiscard]] const std::vector<Handle<RozIz::client::Bullet>>& allBullet() const { return allBullet_; }

    [[nodiscard]] EffectPools& effects() { return effects_; }
    [[nodiscard]] BombPickGate& bombPicks() { return bombPicks_; }
    // The toast layer, whose first two children are the toast slots (a scene reference).
    void SetToastParent(GameObject* toastParent) {
        if (toastParent != nullptr) {
            toasts_.SetSlots(*toastParent);
        }
    }
    // A player-event toast, shown or queued; without slots every text waits.
    void CheckToast(std::string message) { toasts_.CheckToast(*this, std::move(message)); }
    [[nodiscard]] const ToastQueue& toasts() const { return toasts_; }

    // The table's side while one is registered; valid for the rest of the current hook.
    [[nodiscard]] static TableHost* host();

protected:
    void OnAwake() override;
    void Update() override { RefreshViews(); }

private:
    void BuildFishViews(RozIz::Libs::GameRozIz& world);
    void AddFishView(RozIz::Libs::RozIzObject& object, bool special);
    void BuildBulletViews(RozIz::Libs::GameRozIz& world);
    void AddBulletView(RozIz::Libs::RozIzBullet& bullet);

    // Kinds 0 (Cuttle) to 26 (All) each get a layer, by number, made when the views wake.
    static constexpr std::size_t FishLayerCount = 27;

    std::weak_ptr<RozIz::Libs::GameRozIz> world_;
    std::array<Handle<GameObject>, FishLayerCount> fishLayers_;
    std::unordered_map<std::int32_t, Handle<RozIz::client::Fish>> fishMap_;
    std::unordered_map<std::int32_t, Handle<RozIz::client::Bullet>> bulletMap_;
    std::vector<Handle<RozIz::client::Fish>> allFish_;
    std::vector<Handle<RozIz::client::Bullet>> allBullet_;
    EffectPools effects_;
    ToastQueue toasts_;
    BombPickGate bombPicks_;
};

} // namespace table::views
