// WorldLiteNet: the table's frame and the player's shots. Manual fire while the sea is held,
// targeted fire at a locked fish, the fire period, and the own shot's local echo.
#include "messaging/RozIzClient.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/Ui.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/ShotRules.hpp"
#include "table/SoundManager.hpp"
#include "table/TableCash.hpp"
#include "table/WorldLiteNet.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

namespace RozIz::client {
namespace {

using Libs::Config;
using messaging::upward::Instance;
using messaging::upward::UIController;
using platform::engine::WaitSeconds;

// Own shots' echoes run on the persistent manager, beyond the table's own routines.
platform::engine::Component* EchoHost() { return GM::instance.Get(); }

// Replaces the first "{0}", three characters long, with the currency word; a text without it comes
// back unchanged.
[[nodiscard]] std::string WithMoney(std::string_view text) {
    std::string message(text);
    if (const auto at = message.find("{0}"); at != std::string::npos) {
        message.replace(at, 3, CPlayer::MONEY);
    }
    return message;
}

[[nodiscard]] Config::BulletType HeldGun() { return static_cast<Config::BulletType>(CPlayer::currentGun); }

} // namespace

void WorldLiteNet::Update() {
    Libs::RozIzClient* client = Client();
    if (client == nullptr) {
        return;
    }
    // Replies, pushes and the world's step; the client may be replaced inside, so it is not
    // touched again here.
    client->Update();
    // Looked up after the client's step, because the replies handled there can change the scene's
    // state.
    auto* table = GamePlayController::instance.Get();
    if (table == nullptr) {
        return;
    }
    // allowSnip decides the mode: while it is set, holding the sea fires no manual shots, so one
    // frame never runs both branches.
    const bool manual = isShoot && !table->allowSnip;
    const bool targeted = table->allowSnip;
    if (!manual && !targeted) {
        // Neither mode is active, so the press is over and the next one may raise the money
        // message again.
        moneyWarned_ = false;
    }
    if (manual && fire.Ready() && table->canShoot) {
        // A duel not running, the dice game open, or too little money: the frame ends here.
        if (!DuelAllowsShots() || CPlayer::taixiuShown || !TryManualFire(*table)) {
            // Returning here also skips fire.EndFrame, so the fire clock isn't advanced by this
            // frame's time.
            return;
        }
    } else if (targeted && fire.Ready() && table->canShoot) {
        if (CPlayer::taixiuShown) {
            return;
        }
        AutoShoot();
    }
    fire.EndFrame(isShoot, engine().time().deltaTime());
}

bool WorldLiteNet::DuelAllowsShots() {
    if (CPlayer::roomType != RoomType::Solo) {
        return true;
    }
    // A missing controller counts as not running, while a missing waiting text does not block:
    // shots need soloplaying and no visible waiting text.
    const auto* table = GamePlayController::instance.Get();
    const auto* waiting = table != nullptr ? table->waitingText.Get() : nullptr;
    if (table != nullptr && table->soloplaying() && (waiting == nullptr || !waiting->activeSelf())) {
        return true;
    }
    if (const auto popups = Instance<UIController>::Get()) {
        popups->ShowToast(std::string(CannotShootText), ToastSeconds);
    }
    return false;
}

bool WorldLiteNet::TryManualFire(GamePlayController& table) {
    // Aiming comes before the price test, so the aiming point follows the pointer even when the
    // shot can't be paid for.
    const Vec2 aim = AimAtPointer();
    const auto cost = PriceIfAffordable();
    if (!cost) {
        return false;
    }
    Fire(table, aim, *cost, -1, false);
    // Reads fire.FirstOfPress() for the wave, so it runs before ManualShot records this shot on
    // the clock.
    PlayShotEffects(aim);
    fire.ManualShot(engine().time().deltaTime());
    return true;
}

void WorldLiteNet::AutoShoot() {
    auto* table = GamePlayController::instance.Get();
    const table::views::TargetLock* lock = Lock();
    if (table == nullptr || lock == nullptr || !lock->locked()) {
        return;
    }
    const std::int32_t target = lock->targetId;
    // The lock's mousePos takes the place of the pointer; from here on the aim is handled as in a
    // manual shot.
    const Vec2 aim = PlaceClickPoint(lock->mousePos);
    const auto cost = PriceIfAffordable();
    if (!cost) {
        // An open room's auto-shoot stops with the money.
        if (CPlayer::roomType == RoomType::Freedom) {
            // Switches the toggle only if it is on, which avoids a needless SetIsOn. In other room
            // types it stays on and the shot is merely skipped.
            if (auto* toggle = table->btnAutoShoot.Get(); toggle != nullptr && toggle->isOn()) {
                toggle->SetIsOn(false);
            }
        }
        return;
    }
    Fire(*table, aim, *cost, target, AutoShootOn(table));
    fire.Fired();
}

WorldLiteNet::Vec2 WorldLiteNet::AimAtPointer() {
    // Without a Ui the aim falls back to the world origin.
    auto* ui = platform::ui::Ui::Of(engine());
    const Vec2 screen = ui != nullptr ? ui->events().PointerPosition() : Vec2{};
    return PlaceClickPoint(ui != nullptr ? ui->viewport().ScreenToWorld(screen) : Vec2{});
}

WorldLiteNet::Vec2 WorldLiteNet::PlaceClickPoint(Vec2 world) {
    GameObject* point = clickPoint.Get();
    if (point == nullptr) {
        return world;
    }
    // The order matters: the point is placed in world coordinates, moved under the seat layer if
    // needed, and its local position read last. Reading it earlier would give coordinates in the
    // old parent's frame. Without a point the world position is returned unconverted.
    point->transform().SetPosition(world);
    if (GameObject* seats = playerParent.Get(); seats != nullptr && point->parent() != seats) {
        point->SetParent(seats, true);
    }
    return point->transform().localPosition().xy();
}

std::optional<std::int64_t> WorldLiteNet::PriceIfAffordable() {
    const std::int64_t cost = Config::GetBulletValue(CPlayer::tableIndex, HeldGun());
    // Having exactly the price is enough: cash of 100 pays for a shot of 100 and leaves 0.
    if (table::OwnTableCash() >= cost) {
        return cost;
    }
    // Raised once per press: the press goes on without a shot until it is let go.
    if (!std::exchange(moneyWarned_, true)) {
        if (const auto popups = Instance<UIController>::Get()) {
            if (CPlayer::roomType == RoomType::Freedom) {
                popups->Alert(WithMoney(NoMoneyToPlayText), true);
            } else {
                popups->ShowToast(WithMoney(NoMoneyForGunText), ToastSeconds);
            }
        }
    }
    return std::nullopt;
}

// Doesn't check the balance itself: the cost must come from PriceIfAffordable in the same call
// chain, or cash could go below zero.
void WorldLiteNet::Fire(GamePlayController& table, Vec2 aim, std::int64_t cost, std::int32_t target, bool isAuto) {
    moneyWarned_ = false;
    // A duel's shots are paid with its play cash, never with the balance.
    std::int64_t& cash = table::OwnTableCash();
    // cash is a reference, so this changes the stored amount and ChangeBalance below shows the new
    // one: 500 less a cost of 100 displays 400.
    cash -= cost;
    // The own gun is drawn at place 0 whatever the server seat, so the angle is measured from
    // there and then converted for the real seat. The client takes radians; the echo takes the
    // same angle in degrees.
    const auto gun = GamePlayController::GetPosByIndex(0).value_or(Vec2{});
    const float serverAngle = GamePlayController::ConvertAngle(CPlayer::posIndex, table::AimDegrees(gun, aim));
    if (Libs::RozIzClient* client = Client()) {
        client->Shoot(serverAngle * table::RadiansPerDegree, CPlayer::currentGun, target, table.allowSpeedUp, isAuto);
    }
    if (auto* host = EchoHost()) {
        // Passes a handle instead of this, because the host may still be running the routine after
        // the table is destroyed.
        host->StartRoutine(DelayToShoot(Handle<WorldLiteNet>(*this), serverAngle));
    }
    if (auto* sound = SoundManager::instance.Get()) {
        sound->Gun();
    }
    table.ChangeBalance(CPlayer::posIndex, cash);
}

void WorldLiteNet::PlayShotEffects(Vec2 aim) {
    if (auto* bubbles = bubblePS.Get()) {
        bubbles->transform().SetLocalPosition(aim);
        // Stopping first makes the effect start over when shots follow each other faster than it
        // finishes.
        bubbles->Stop();
        bubbles->Play();
    }
    if (auto* wave = wavePS.Get(); wave != nullptr && fire.FirstOfPress()) {
        wave->transform().SetLocalPosition(aim);
        wave->Stop();
        wave->Play();
    }
}

platform::engine::Routine WorldLiteNet::DelayToShoot(Handle<WorldLiteNet> table, float angle) {
    co_await WaitSeconds{table::EchoWaitSeconds(Libs::TimeUtil::DelayMs())};
    // The handle is resolved after the wait, not before, since the table can end in between.
    WorldLiteNet* self = table.Get();
    if (self == nullptr) {
        co_return;
    }
    auto* controls = GamePlayController::instance.Get();
    if (controls != nullptr) {
        controls->Shoot(CPlayer::posIndex, angle);
    }
    // Independent of the controller: without one the recoil is skipped and both flags are false,
    // yet the bullet still enters the world.
    if (const auto sea = self->world()) {
        const table::views::TargetLock* lock = self->Lock();
        sea->Shoot(sea->getPlayer(CPlayer::userName), angle * table::RadiansPerDegree, HeldGun(),
                   lock != nullptr ? lock->targetId : table::views::TargetLock::None,
                   controls != nullptr && controls->allowSpeedUp, AutoShootOn(controls));
    }
}

table::views::TargetLock* WorldLiteNet::Lock() const {
    auto* sea = views.Get();
    // Points into the views object, so callers fetch it again after a wait instead of keeping it.
    return sea != nullptr ? &sea->lock : nullptr;
}

bool WorldLiteNet::AutoShootOn(const GamePlayController* table) {
    const auto* toggle = table != nullptr ? table->btnAutoShoot.Get() : nullptr;
    return toggle != nullptr && toggle->isOn();
}

// A higher rate shortens the period: if FIRE_RATE were 4, a factor of 1.5 would give 6 shots a
// second, about 0.167 s apart instead of 0.25 s.
void WorldLiteNet::SpeedUp() { fire.SetRate(Config::FIRE_RATE * table::FireClock::RapidFactor); }

void WorldLiteNet::SpeedNormal() { fire.SetRate(Config::FIRE_RATE); }

} // namespace RozIz::client
