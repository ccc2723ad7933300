/*
 * Runs the two timed power-ups, auto-shoot and the duel's bomb. A press passes MayStart, starts a
 * bar, sets the table's allow flag and settles the price through Charge; Update then steps both
 * bars, and the step that ends one takes back the flag and, for a use started here, lowers the
 * free-use counter. Auto-shoot steers through the same steering_ and shares allowSnip with the
 * snipe, so each can change that flag while the other runs. The bomb has no bar and finishes in
 * OnBombReply.
 */
#include "table/PowerUpControls.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/DriverSteering.hpp"
#include "table/GamePlayController.hpp"
#include "table/TableCash.hpp"
#include "table/TableClient.hpp"
#include "table/TargetPicker.hpp"
#include "world/Config.hpp"
#include "world/TimeUtil.hpp"

#include <algorithm>
#include <limits>

namespace RozIz::client {
namespace {

using Libs::Config;
using platform::engine::Handle;
using Popups = messaging::upward::Instance<messaging::upward::UIController>;

void Show(const Handle<platform::engine::GameObject>& object, bool show) {
    if (auto* live = object.Get()) {
        live->SetActive(show);
    }
}

template <class T>
void ShowPart(const Handle<T>& part, bool show) {
    if (auto* live = part.Get()) {
        live->gameObject().SetActive(show);
    }
}

// The floor matters for a use paid in cash: its counter is already 0 when the bar ends and stays
// there.
void LowerFreeUses(std::int32_t& count) { count = std::max(count - 1, 0); }

} // namespace

void PowerUpControls::OnAwake() {
    instance.ClaimFirst(*this);
    steering_ = std::make_unique<table::DriverSteering>();
}

void PowerUpControls::OnDestroy() { instance.Release(*this); }

void PowerUpControls::Start() {
    ShowPart(snipCooldownImage, false);
    ShowPart(speedCooldownImage, false);
    ShowPart(bgBlack, false);
}

bool PowerUpControls::Duel() { return CPlayer::roomType == RoomType::Solo; }

bool PowerUpControls::DuelRuns() {
    const auto* table = GamePlayController::instance.Get();
    return table != nullptr && table->soloplaying();
}

bool PowerUpControls::autoShootOn() const {
    const auto* toggle = btnAutoShoot.Get();
    return toggle != nullptr && toggle->isOn();
}

void PowerUpControls::Toast(std::string_view text) {
    if (const auto popups = Popups::Get()) {
        popups->ShowToast(std::string(text), ToastSeconds);
    }
}

// The order decides what the player sees: auto-shoot raises an alert, a bar still running refuses
// silently, and a duel that is not running shows the caller's toast.
bool PowerUpControls::MayStart(const table::PowerUpBar& bar, std::string_view notNowText) {
    if (autoShootOn()) {
        if (const auto popups = Popups::Get()) {
            popups->Alert(std::string(AutoShootingText), true);
        }
        return false;
    }
    if (bar.running()) {
        return false;
    }
    if (Duel() && !DuelRuns()) {
        Toast(notNowText);
        return false;
    }
    return true;
}

// A free use costs no cash and is not counted down here but when its bar ends: with 2 left the
// counter stays 2 during the use and then drops to 1.
void PowerUpControls::Charge(std::int32_t& freeUses, std::int32_t cost) {
    if (freeUses > 0) {
        return;
    }
    // A reference, so the subtraction changes the table balance itself and ChangeBalance then
    // passes on the new amount.
    std::int64_t& cash = table::OwnTableCash();
    // On overflow the builtin stores the wrapped result, which could turn a debt into a huge
    // balance; the lowest value replaces it.
    if (__builtin_sub_overflow(cash, std::int64_t{cost}, &cash)) {
        cash = std::numeric_limits<std::int64_t>::min();
    }
    if (auto* table = GamePlayController::instance.Get()) {
        table->ChangeBalance(CPlayer::posIndex, cash);
    }
}

void PowerUpControls::Snip() {
    if (!MayStart(snipe_, NoSnipeNowText)) {
        return;
    }
    Show(bgClick, false);
    ShowPart(snipCooldownImage, true);
    snipe_.Start();
    if (auto* table = GamePlayController::instance.Get()) {
        table->allowSnip = true;
    }
    Show(bgTextCountSnip, false);
    Charge(CPlayer::snCount, Config::SnipeCost);
}

void PowerUpControls::SpeedUp() {
    if (!MayStart(rapidFire_, NoRapidFireNowText)) {
        return;
    }
    ShowPart(speedCooldownImage, true);
    rapidFire_.Start();
    if (auto* table = GamePlayController::instance.Get()) {
        table->allowSpeedUp = true;
    }
    if (steering_) {
        steering_->SpeedUp();
    }
    Show(bgTextCountRF, false);
    Charge(CPlayer::rfCount, Config::FastFireCost);
}

void PowerUpControls::Update() {
    const float delta = engine().time().deltaTime();
    CoolDownSnip(delta);
    CoolDownSpeedUp(delta);
}

void PowerUpControls::CoolDownSnip(float deltaSeconds) {
    const bool counted = snipe_.counted();
    const bool ended = snipe_.Step(deltaSeconds, Config::SnipeDurationS);
    if (auto* bar = snipCooldownImage.Get()) {
        // Filled after the step, so a bar that has just ended is idle and draws as empty.
        bar->SetFillAmount(snipe_.Fill(Config::SnipeDurationS));
    }
    if (!ended) {
        return;
    }
    ShowPart(snipCooldownImage, false);
    Show(bgClick, true);
    // The flag may already be off, after a resume or when auto-shoot was switched off; the
    // steering is then left alone.
    if (auto* table = GamePlayController::instance.Get(); table != nullptr && table->allowSnip) {
        table->allowSnip = false;
        if (steering_) {
            steering_->ClearTarget();
        }
    }
    if (counted) {
        LowerFreeUses(CPlayer::snCount);
    }
}

void PowerUpControls::CoolDownSpeedUp(float deltaSeconds) {
    const bool counted = rapidFire_.counted();
    const bool ended = rapidFire_.Step(deltaSeconds, Config::FastFireDuration);
    if (auto* bar = speedCooldownImage.Get()) {
        bar->SetFillAmount(rapidFire_.Fill(Config::FastFireDuration));
    }
    if (!ended) {
        return;
    }
    ShowPart(speedCooldownImage, false);
    if (auto* table = GamePlayController::instance.Get(); table != nullptr && table->allowSpeedUp) {
        table->allowSpeedUp = false;
        if (steering_) {
            steering_->SpeedNormal();
        }
    }
    if (counted) {
        LowerFreeUses(CPlayer::rfCount);
    }
}

// Whole seconds since a server time stamp, with the local clock first shifted to server time.
// Local 10000 ms, a difference of 500 and a stamp of 4500 give 6000 ms, so 6. An overflow gives a
// huge age, which makes the use count as long past.
std::int64_t PowerUpControls::minusTime(std::int64_t serverTimeMs) {
    std::int64_t now = 0;
    std::int64_t elapsed = 0;
    if (__builtin_add_overflow(Libs::TimeUtil::TimeStamp(), Libs::TimeUtil::ClientServerTimeDifferentMs(), &now) ||
        __builtin_sub_overflow(now, serverTimeMs, &elapsed)) {
        return std::numeric_limits<std::int64_t>::max() / 1000;
    }
    return elapsed / 1000;
}

void PowerUpControls::CheckSnipCoolDown(std::int64_t usedAtMs) {
    const std::int64_t elapsed = minusTime(usedAtMs);
    // Negated so that a NaN cool-down also returns. A stamp slightly ahead of the clock gives a
    // negative age, which passes here and is raised to 0 by the bar.
    if (!(Config::SnipeCoolDownS > static_cast<float>(elapsed))) {
        return;
    }
    ShowPart(snipCooldownImage, true);
    if (auto* table = GamePlayController::instance.Get()) {
        table->allowSnip = false;
    }
    snipe_.Resume(static_cast<float>(elapsed));
}

void PowerUpControls::CheckSpeedUpCoolDown(std::int64_t usedAtMs) {
    const std::int64_t elapsed = minusTime(usedAtMs);
    if (!(Config::FastFireCoolDownS > static_cast<float>(elapsed))) {
        return;
    }
    ShowPart(speedCooldownImage, true);
    if (auto* table = GamePlayController::instance.Get()) {
        table->allowSpeedUp = false;
    }
    // Resumed as not counted, so the end of this bar leaves rfCount as it is.
    rapidFire_.Resume(static_cast<float>(elapsed));
}

// ---- Auto-shoot --------------------------------------------------------------------------------

void PowerUpControls::AutoShoot() {
    if (autoShootOn()) {
        StartRoutine(ChooseTarget(OrdinaryPick));
        if (auto* caption = txtAutoShoot.Get()) {
            caption->SetText(AutoShootOnCaption);
        }
        return;
    }
    if (auto* caption = txtAutoShoot.Get()) {
        caption->SetText(AutoShootOffCaption);
    }
    // A snipe bar still running is not stopped here; it runs out on its own time.
    if (auto* table = GamePlayController::instance.Get()) {
        table->allowSnip = false;
    }
    if (steering_) {
        steering_->ClearTarget();
        steering_->SetManualFire(false);
    }
}

// Takes a handle because the controls may be destroyed during the wait; the toggle is read again
// since it may have been switched off meanwhile.
platform::engine::Routine PowerUpControls::Pick(Handle<PowerUpControls> self, std::int32_t fishId) {
    co_await platform::engine::WaitSeconds{PickSeconds};
    auto* live = self.Get();
    if (live == nullptr || !live->autoShootOn()) {
        co_return;
    }
    live->Aim(fishId);
    live->StartRoutine(live->ChooseTarget(OrdinaryPick));
}

void PowerUpControls::Aim(std::int32_t fishId) {
    auto* table = GamePlayController::instance.Get();
    // An ordinary pick keeps the target already held, -1 counting as none, while a named fish
    // replaces it.
    if (!steering_ || table == nullptr || (steering_->targetId() != -1 && fishId == OrdinaryPick)) {
        return;
    }
    steering_->SetManualFire(false);
    table->allowSnip = true;
    const auto world = steering_->world();
    if (const auto pick = world != nullptr ? table::TargetPicker::Choose(*world, engine().random()) : std::nullopt) {
        steering_->Aim(fishId == OrdinaryPick ? pick->fishId : fishId, pick->at);
        isShootingBomb = fishId != OrdinaryPick;
    }
}

// ---- Bomb --------------------------------------------------------------------------------------

void PowerUpControls::ClickBomb() {
    if (!Duel()) {
        return;
    }
    if (!DuelRuns()) {
        Toast(NoBombNowText);
        return;
    }
    if (auto* dimmer = bgBlack.Get()) {
        dimmer->gameObject().SetActive(true);
        // Made fully transparent first, so the fade starts from clear whatever colour the last use
        // left.
        dimmer->SetColor({0, 0, 0, 0});
        engine().tweens().Fade(*dimmer, BombDimAlpha, BombFadeSeconds);
    }
    Show(bombEffect, true);
    Show(focusEffect, false);
}

void PowerUpControls::UseBomb() {
    auto* client = table::TableClient();
    if (client == nullptr) {
        platform::log::Debug("PowerUpControls: no connection for the bomb");
        // Handled like a refusal, so the dimmer still goes away and the bomb is kept.
        OnBombReply(false);
        return;
    }
    client->UseBomb(BombType, [self = Handle<PowerUpControls>(*this)](const Kestrum::NodeRef& reply) {
        if (auto* live = self.Get()) {
            live->OnBombReply(reply["ok"]->AsBool());
        }
    });
}

void PowerUpControls::OnBombReply(bool accepted) {
    // A refused bomb was not spent: its count and button stay.
    if (accepted) {
        LowerFreeUses(CPlayer::bombCount);
        Show(btnBomb, false);
    }
    if (auto* dimmer = bgBlack.Get()) {
        // The fade-in may still be running; left alive, it would write the same colour as the
        // fade-out.
        engine().tweens().Kill(*dimmer);
        engine().tweens().Tint(*dimmer, {0, 0, 0, 0}, BombFadeSeconds).OnComplete([shown = Handle<platform::ui::Image>(*dimmer)] {
            // Hidden only once the fade has finished, and looked up again because the image may be
            // gone by then.
            if (auto* live = shown.Get()) {
                live->gameObject().SetActive(false);
            }
        });
    }
}

} // namespace RozIz::client
