/*
 * Keeps one fish view in step with its world object, frame by frame. fetchData runs the steps in a
 * fixed order: countdowns, then following a live object or handling a dead one, then kind, size
 * and tap area. A death record starts two tweens that run across frames, and flying_ keeps a
 * second flight from starting until they end. The views' shared lock ties the fish together: a tap
 * sets it, the live fish keeps its aim point current, and death or leaving the screen clears it.
 */
#include "table/views/Fish.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/views/FishOrder.hpp"
#include "table/views/Parking.hpp"
#include "table/views/RotationBlend.hpp"
#include "table/views/ScreenTest.hpp"
#include "table/views/SpritePicture.hpp"
#include "table/views/WorldViews.hpp"

#include <algorithm>
#include <string>

namespace RozIz::client {
namespace {

using platform::engine::Vec2;
using RozIz::Libs::Config;

// The flash and the animation delay run as countdowns of the refresh, not as routines, so a
// steady frame allocates nothing. Deadlines count as reached this early, as the engine's do.
constexpr float Due = 1e-6f;
// After a flash check finds no new hit, the tint goes this much later.
constexpr float RestoreColorSeconds = 0.1f;
// A new kind's animation starts at a speed in this range, for a time in this range.
constexpr float MinDelaySpeed = 0.1f;
constexpr float MaxDelaySpeed = 1.0f;
constexpr float MinDelaySeconds = 0.1f;
constexpr float MaxDelaySeconds = 1.0f;

[[nodiscard]] const Config::FishPhysicalInfo* PhysicalInfo(Config::FishType kind) {
    return Config::FindFishPhysicalInfo(kind);
}

// A kind without physical data gives 0, which RefreshSize takes as no width to compare with.
[[nodiscard]] float PhysicalWidth(Config::FishType kind) {
    const auto* info = PhysicalInfo(kind);
    return info != nullptr ? info->Width : 0.0f;
}

// The larger side, so that the bubble spans the fish both ways: 80 by 50 gives 80.
[[nodiscard]] float PhysicalMaxBound(Config::FishType kind) {
    const auto* info = PhysicalInfo(kind);
    return info != nullptr ? std::max(info->Width, info->Height) : 0.0f;
}

void SetUniformScale(platform::engine::Transform& transform, float scale) {
    transform.SetLocalScale({scale, scale, scale});
}

} // namespace

void Fish::Bind(table::views::WorldViews& views, RozIz::Libs::RozIzObject& data) {
    views_ = platform::engine::Handle<table::views::WorldViews>(views);
    Data = &data;
    type = Kind::Basic;
    firstWidth = PhysicalWidth(data.Type);
    value = static_cast<float>(data.Value);
    if (auto* marker = target.Get()) {
        marker->SetActive(false);
    }
    transform().SetLocalPosition(Vec2{data.Pos.X, data.Pos.Y});
}

table::views::WorldViews* Fish::Views() const { return views_.Get(); }

void Fish::fetchData() {
    if (Data == nullptr) {
        return;
    }
    // A held fish ends its refresh here, so its position is not overwritten by the world's and no
    // death record is asked for.
    if (HeldInDuel()) {
        return;
    }
    const float deltaTime = engine().time().deltaTime();
    StepFlash(deltaTime);
    StepAnimationDelay(deltaTime);
    auto* views = Views();
    // Done on every refresh without a lock, so a marker also goes when the lock was cleared from
    // outside this fish.
    if (views != nullptr && !views->lock.locked()) {
        if (auto* marker = target.Get()) {
            marker->SetActive(false);
        }
    }
    if (Data->Health > 0) {
        if (isDead) {
            // Back to life: the heading snaps to the world's; the view follows from next frame.
            isDead = false;
            // Tweens left running would pull the revived view toward the seat while the world
            // places it elsewhere.
            if (flying_) {
                engine().tweens().Kill(gameObject(), true);
            }
            transform().SetLocalRotation(static_cast<float>(Data->BoundingBox.Rotation()));
        } else {
            FollowLiveObject(deltaTime);
        }
        DropLockWhenOffScreen();
    } else {
        SeeDeath();
    }
    // Must come before RefreshSize: a change of kind resets firstWidth, which the size is then
    // worked out from.
    if (type != Data->Type) {
        ChangeType(Data->Type);
    }
    RefreshSize();
    FollowTapMode();
    auto* picture = gfx.Get();
    auto* dark = shadow.Get();
    // Compared first, so the shadow is touched just when the animation has moved to another
    // sprite.
    if (picture != nullptr && dark != nullptr && dark->sprite() != picture->sprite()) {
        table::views::ShowSprite(*dark, picture->sprite());
    }
}

bool Fish::HeldInDuel() {
    const Kind kind = Data->Type;
    if (CPlayer::roomType != RoomType::Solo || (kind != Kind::BombFish && kind != Kind::GoldenFrog)) {
        return false;
    }
    // The kind is still taken, so the messaging layer knows what died.
    if (type != kind) {
        ChangeType(kind);
    }
    Park(table::views::HeldInDuelAt);
    return true;
}

// Runs two countdowns, the restore before the check, so a restore armed in this frame starts
// counting in the next. With a check every 0.5 s, a hit at 0.2 s is forgotten at 0.5 s and the
// tint goes at about 0.6 s. Another hit at 0.55 s sets isShoot again, so the tint stays until
// about 1.1 s.
void Fish::StepFlash(float deltaTime) {
    if (restoreColorIn_ >= 0) {
        restoreColorIn_ -= deltaTime;
        if (restoreColorIn_ <= Due) {
            restoreColorIn_ = -1.0f;
            if (auto* picture = gfx.Get(); picture != nullptr && !isShoot) {
                picture->SetColor(platform::engine::Color::White());
            }
        }
    }
    checkTimeTemp += deltaTime;
    if (checkTimeTemp + Due >= checkTime) {
        isShoot = false;
        restoreColorIn_ = RestoreColorSeconds;
        checkTimeTemp = 0;
    }
}

void Fish::StepAnimationDelay(float deltaTime) {
    if (animationDelayLeft_ < 0) {
        return;
    }
    animationDelayLeft_ -= deltaTime;
    if (animationDelayLeft_ <= Due) {
        // A negative value means that no countdown is running, which the test at the top relies
        // on.
        animationDelayLeft_ = -1.0f;
        if (auto* player = animator.Get()) {
            player->SetSpeed(1.0f);
        }
    }
}

void Fish::FollowLiveObject(float deltaTime) {
    RozIz::Libs::RozIzObject& object = *Data;
    transform().SetLocalPosition(Vec2{object.Pos.X, object.Pos.Y});
    const auto heading = static_cast<float>(object.BoundingBox.Rotation());
    // Blends from the heading drawn last frame, so the turn eases out: a frame of 0.02 s at rate 2
    // gives a fraction of 0.04. A frame of 0.5 s or longer reaches the world's heading at once.
    transform().SetLocalRotation(
        table::views::BlendRotation(transform().localRotation(), heading, deltaTime * rotateSpeed));
    auto* views = Views();
    if (views == nullptr) {
        return;
    }
    // Read after the fish has been moved, or the shadow and the lock would trail by a frame.
    const Vec2 drawnAt = transform().position().xy();
    if (auto* dark = shadow.Get()) {
        // Set as a world position, so the shadow falls the same way whatever the fish's heading.
        dark->transform().SetPosition(drawnAt + views->lightDirection);
    }
    auto* host = table::views::WorldViews::host();
    if (object.Type == Kind::BombFish && host != nullptr && host->autoShootOn() &&
        table::views::InsideScreen(object.Pos.X, object.Pos.Y) && !host->isShootingBomb()) {
        // The callback holds the id and the host pointer by value, so it does not refer to this
        // fish or its object.
        const std::int32_t id = object.ID;
        views->bombPicks().TryStart(*this, [host, id] { return host->ChooseTarget(id); });
    }
    if (views->lock.targetId == object.ID) {
        views->lock.mousePos = drawnAt;
    }
}

// Runs on every refresh while the object has no health; isDead marks the first of them.
void Fish::SeeDeath() {
    RozIz::Libs::RozIzObject& object = *Data;
    const bool firstDeadFrame = !isDead;
    if (firstDeadFrame) {
        isDead = true;
        // Set before a flight can start, because PlayDeathFlight remembers the current scale as
        // the one to restore.
        SetUniformScale(transform(), firstScale * object.EnlargeRate());
    }
    auto* host = table::views::WorldViews::host();
    // A record that comes during a flight waits for it to end: two flights at once would
    // fight over the view and leave it shrunk.
    const auto death = host != nullptr && !flying_ ? host->TakeFishDie(object.ID) : std::nullopt;
    if (death.has_value()) {
        PlayDeathFlight(*death);
    } else if (firstDeadFrame && !flying_) {
        // No killer to fly to (all fish taken at once, a fish that left the sea): out of sight
        // rather than frozen on the screen until it lives again.
        Park(table::views::ParkedAt);
    }
    auto* views = Views();
    if (views != nullptr && views->lock.targetId == object.ID) {
        views->lock.Clear();
        if (auto* marker = target.Get(); marker != nullptr && (host == nullptr || !host->autoShootOn())) {
            marker->SetActive(false);
        }
    }
}

// Works on the position set earlier in the same refresh. A fish exactly on the screen's edge keeps
// its lock.
void Fish::DropLockWhenOffScreen() {
    auto* views = Views();
    if (views == nullptr || views->lock.targetId != Data->ID) {
        return;
    }
    const auto at = transform().localPosition();
    if (!table::views::OffScreen(at.x, at.y)) {
        return;
    }
    views->lock.Clear();
    auto* host = table::views::WorldViews::host();
    if (auto* marker = target.Get(); marker != nullptr && (host == nullptr || !host->autoShootOn())) {
        marker->SetActive(false);
    }
}

void Fish::ChangeType(Kind newType) {
    type = newType;
    // Kind 12 looks for the state "fish_12".
    const std::string state = "fish_" + std::to_string(static_cast<int>(newType));
    auto* player = animator.Get();
    const bool drawn = player != nullptr && player->HasState(state);
    if (drawn) {
        player->Play(state);
        // The school must not swim in step: a moment at a random speed first.
        auto& random = engine().random();
        player->SetSpeed(random.Range(MinDelaySpeed, MaxDelaySpeed));
        animationDelayLeft_ = random.Range(MinDelaySeconds, MaxDelaySeconds);
    } else {
        platform::log::Debug("Fish: no picture for fish kind " + std::to_string(static_cast<int>(newType)));
    }
    if (auto* picture = gfx.Get()) {
        picture->SetEnabled(drawn);
        // The sorting layer stays; just the order within it follows the kind.
        picture->gameObject().SetSorting(picture->gameObject().sortingLayer(),
                                         table::views::FishOrder::GetOrderByType(newType));
    }
    if (auto* dark = shadow.Get()) {
        dark->SetEnabled(drawn);
    }
    // The object's width is measured against the new kind's: a kind 80 wide with an object 120
    // wide gives a scale of 1.5 in RefreshSize.
    firstWidth = PhysicalWidth(newType);
    const std::string_view name = Config::NameOf(newType);
    gameObject().SetName(name.empty() ? state : std::string(name));
    if (auto* area = hitArea.Get()) {
        if (const auto* info = PhysicalInfo(newType)) {
            // A kind without physical data keeps the tap area of the kind before it.
            area->SetSize({info->Width, info->Height});
        }
    }
}

void Fish::RefreshSize() {
    const RozIz::Libs::RozIzObject& object = *Data;
    const auto objectValue = static_cast<float>(object.Value);
    // Exact comparison is enough, as both fields are plain copies of what the object held; a
    // steady fish leaves here.
    if (value == objectValue && firstWidth == object.Width) {
        return;
    }
    // A zero width must not be divided by; the scale then stays as it was.
    if (firstWidth != 0 && firstWidth != object.Width) {
        firstScale = object.Width / firstWidth;
    }
    SetUniformScale(transform(), firstScale * object.EnlargeRate());
    firstWidth = object.Width;
    value = objectValue;
}

void Fish::FollowTapMode() {
    auto* area = hitArea.Get();
    if (area == nullptr) {
        return;
    }
    auto* host = table::views::WorldViews::host();
    const bool tappable = host != nullptr && host->allowSnip();
    if (area->enabled() != tappable) {
        area->SetEnabled(tappable);
    }
}

void Fish::Hit() {
    isShoot = true;
    if (auto* picture = gfx.Get()) {
        picture->SetColor(hitColor);
    }
}

// For a live fish that is not held in a duel this place lasts until the next refresh, which puts
// back the world's position.
void Fish::SetLocalPosition(float x, float y) { Park(Vec2{x, y}); }

void Fish::Park(Vec2 at) { transform().SetLocalPosition(at); }

void Fish::OnPointerDown(const platform::ui::PointerEventData&) {
    auto* views = Views();
    auto* host = table::views::WorldViews::host();
    if (Data == nullptr || views == nullptr || host == nullptr || !host->allowSnip() || views->lock.locked()) {
        return;
    }
    // Gives the lock a valid aim point at once; later refreshes of this fish keep it current.
    views->lock.mousePos = transform().position().xy();
    views->lock.targetId = Data->ID;
    if (auto* marker = target.Get()) {
        marker->SetActive(true);
    }
}

void Fish::PlayDeathFlight(const messaging::upward::FishDie& death) {
    auto* views = Views();
    auto* host = table::views::WorldViews::host();
    // An index without a seat leaves nowhere to fly, so the fish is parked without coins or text.
    const auto seat = host != nullptr ? host->GetPosByIndex(death.getPlayerIndex()) : std::nullopt;
    if (views == nullptr || !seat.has_value()) {
        Park(table::views::ParkedAt);
        return;
    }
    if (auto* ring = bubble.Get()) {
        ring->gameObject().SetActive(true);
        // A bubble 60 wide round a fish whose larger side is 120 is scaled by 2. A width of zero
        // would divide by zero, so the scale is then left alone.
        const float native = ring->localBounds().width;
        if (native > 0) {
            SetUniformScale(ring->transform(), PhysicalMaxBound(type) / native);
        }
    }
    flying_ = true;
    // Both values must be read before the tweens below begin to change the transform; the text and
    // coins start from the place of death.
    scaleBeforeFlight_ = transform().localScale().x;
    const Vec2 from = transform().localPosition().xy();
    auto& tweens = engine().tweens();
    tweens.LocalMove(gameObject(), *seat, FlightSeconds).OnComplete([this] { EndDeathFlight(); });
    // Undoes the shrinking for the next life. RefreshSize returns early while value and width are
    // unchanged, so it would not repair a scale left at 0.1.
    tweens.Scale(gameObject(), FlightEndScale, FlightSeconds).OnComplete([this] {
        const auto scale = transform().localScale();
        transform().SetLocalScale({scaleBeforeFlight_, scaleBeforeFlight_, scale.z});
    });
    // A record worth less than 1 shows no number, but the coins still fly.
    if (death.getValue() >= 1) {
        views->effects().ShowEarnText(from, death.getValue());
    }
    views->effects().ShowCoin(from, death.getPlayerIndex(), 0, 0, false);
}

// Clearing flying_ lets SeeDeath ask for death records again.
void Fish::EndDeathFlight() {
    flying_ = false;
    if (auto* ring = bubble.Get()) {
        ring->gameObject().SetActive(false);
    }
    Park(table::views::ParkedAt);
}

} // namespace RozIz::client
