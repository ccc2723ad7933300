#pragma once

#include "messaging/upward/FishDie.hpp"
#include "messaging/upward/FishView.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Math.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/EventHandlers.hpp"
#include "platform/ui/HitArea.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "world/Config.hpp"
#include "world/RozIzObject.hpp"

#include <cstdint>

namespace table::views {
class WorldViews;
}

namespace RozIz::client {

// The view of one fish or special object of the client world: it copies the object's place,
// heading and size every frame, plays the animation of its kind, flashes when the player's
// bullets hit it, flies to its killer's seat when it dies with a death record, and locks the
// targeted fire on a tap in locked-target mode. Made once per table visit by the views' build
// and bound to one object for the scene's life; it never changes the world.
//
// A dead fish without a death record (all fish taken at once by "OnRemoveAllObject", a fish
// that left the sea) is parked out of sight rather than left frozen where it died. A kind with
// no animation state of its own draws nothing (no picture, no shadow) and sorts at the bottom.
// Main thread only; refreshed by WorldViews after the world has stepped.
class Fish final : public platform::ui::Controller,
                   public messaging::upward::FishView,
                   public platform::ui::PointerDownHandler {
public:
    using Kind = RozIz::Libs::Config::FishType;

    // How long a death flight takes to reach the killer's seat, and the scale it shrinks to.
    static constexpr float FlightSeconds = 3.0f;
    static constexpr float FlightEndScale = 0.1f;

    // Scene parts: the picture with its animation player and tap area, its shadow, the lock
    // marker and the bubble drawn round a dying fish.
    platform::engine::Handle<platform::ui::SpriteRenderer> gfx;
    platform::engine::Handle<platform::ui::Animator> animator;
    platform::engine::Handle<platform::ui::HitArea> hitArea;
    platform::engine::Handle<platform::ui::SpriteRenderer> shadow;
    platform::engine::Handle<platform::engine::GameObject> target;
    platform::engine::Handle<platform::ui::SpriteRenderer> bubble;

    // Scene fields: the rate the drawn heading eases toward the world's (per second), the
    // period of the flash check (s) and the tint of a hit fish.
    float rotateSpeed = 2.0f;
    float checkTime = 0.5f;
    platform::engine::Color hitColor{1.0f, 0.45f, 0.45f, 1.0f};

    // The object drawn; set by Bind, owned by the world (which outlives every refresh).
    RozIz::Libs::RozIzObject* Data = nullptr;
    // The kind shown; Basic until the first refresh, which then counts as a change of kind.
    Kind type = Kind::Basic;
    // The width the scale refers to, and the scale of the object's width over its kind's.
    float firstWidth = 0.0f;
    float firstScale = 1.0f;
    // The object's value at the last size refresh.
    float value = 0.0f;
    float checkTimeTemp = 0.0f;
    bool isDead = false;
    // Hit since the last flash check.
    bool isShoot = false;

    // Binds the view to its object and the views that made it: placed where the object is,
    // its size taken from its kind, the lock marker hidden.
    void Bind(table::views::WorldViews& views, RozIz::Libs::RozIzObject& data);
    // The per-frame refresh from the world.
    void fetchData();
    // The hit flash: tinted until a flash check finds no hit in the last 0.1 s.
    void Hit();

    // What the messaging layer asks of a fish view.
    [[nodiscard]] std::int32_t FishType() const override { return static_cast<std::int32_t>(type); }
    void SetLocalPosition(float x, float y) override;

    // Tap-to-target: locks this fish while targeted fire is on and nothing is locked.
    void OnPointerDown(const platform::ui::PointerEventData& data) override;

private:
    // Refresh steps, in order.
    [[nodiscard]] bool HeldInDuel();
    void StepFlash(float deltaTime);
    void StepAnimationDelay(float deltaTime);
    void FollowLiveObject(float deltaTime);
    void SeeDeath();
    void DropLockWhenOffScreen();
    void ChangeType(Kind newType);
    void RefreshSize();
    void FollowTapMode();

    void PlayDeathFlight(const messaging::upward::FishDie& death);
    void EndDeathFlight();
    void Park(platform::engine::Vec2 at);
    [[nodiscard]] table::views::WorldViews* Views() const;

    platform::engine::Handle<table::views::WorldViews> views_;
    // The colour goes back to white this long after a flash check, unless hit again.
    float restoreColorIn_ = -1.0f;
    // A new kind starts its animation at a random speed for a moment, so a school never swims
    // in step; this long until normal speed.
    float animationDelayLeft_ = -1.0f;
    bool flying_ = false;
    float scaleBeforeFlight_ = 1.0f;
};

} // namespace RozIz::client
