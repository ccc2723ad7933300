#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "table/FireSteering.hpp"
#include "table/PowerUpBar.hpp"

#include <cstdint>
#include <memory>
#include <string_view>

namespace RozIz::client {

// The table's power-ups: snipe (fire only at a tapped fish for Config::SnipeDurationS), rapid
// fire (a shorter fire period for Config::FastFireDuration), auto-shoot (open rooms: a live
// fish on the screen picked every second) and the bomb (duel rooms). Only the bomb has a
// request ("useBombItem"); the rest act through the shots the driver sends, which the server
// charges. The client spends the free uses of the session record (CPlayer::snCount, rfCount,
// bombCount: never below 0) and charges a paid use on the cash the table plays with.
//
// It sets the controller's allowSnip and allowSpeedUp and steers the driver's fire through a
// FireSteering: the live driver's (table::DriverSteering) unless another is set. A bar always ends at its length and frees its
// button, also a bar resumed after entering a table and a snipe whose targeted fire auto-shoot
// ended. A refused bomb keeps its count and button. One claims `instance` when it wakes.
// Main thread only.
class PowerUpControls final : public platform::ui::Controller {
public:
    static inline platform::engine::InstanceSlot<PowerUpControls> instance;

    static constexpr std::string_view AutoShootingText = "Bạn đang tự động bắn, không thể dùng chức năng này";
    static constexpr std::string_view NoSnipeNowText = "Bạn không thể dùng chức năng ngắm bắn vào lúc này";
    static constexpr std::string_view NoRapidFireNowText = "Bạn không thể dùng chức năng bắn nhanh vào lúc này";
    static constexpr std::string_view NoBombNowText = "Bạn không thể dùng bomb vào lúc này";
    static constexpr std::string_view AutoShootOnCaption = "Dừng";
    static constexpr std::string_view AutoShootOffCaption = "Tự động";
    // ChooseTarget's id of an ordinary pick.
    static constexpr std::int32_t OrdinaryPick = -100;
    static constexpr float PickSeconds = 1.0f;
    static constexpr float ToastSeconds = 3.0f;
    static constexpr float BombFadeSeconds = 1.0f;
    static constexpr float BombDimAlpha = 70.0f / 255.0f;
    // The bomb request's type.
    static constexpr std::int32_t BombType = 1;

    // Parts.
    platform::engine::Handle<platform::ui::Image> snipCooldownImage;
    platform::engine::Handle<platform::engine::GameObject> bgTextCountSnip;
    platform::engine::Handle<platform::ui::Image> speedCooldownImage;
    platform::engine::Handle<platform::engine::GameObject> bgTextCountRF;
    platform::engine::Handle<platform::ui::Toggle> btnAutoShoot;
    platform::engine::Handle<platform::ui::Text> txtAutoShoot;
    platform::engine::Handle<platform::engine::GameObject> btnBomb;
    platform::engine::Handle<platform::ui::Image> bgBlack;
    // Bound when the scene has them: the sea's press area, the bomb animation, the bomb focus.
    platform::engine::Handle<platform::engine::GameObject> bgClick;
    platform::engine::Handle<platform::engine::GameObject> bombEffect;
    platform::engine::Handle<platform::engine::GameObject> focusEffect;

    // The current auto-shoot target is a bomb fish of a bomb pick.
    bool isShootingBomb = false;

    void SetSteering(std::unique_ptr<table::FireSteering> steering) { steering_ = std::move(steering); }

    // The buttons.
    void Snip();
    void SpeedUp();
    void ClickBomb();
    // The toggle's change handler, by its state.
    void AutoShoot();
    // The end of the bomb animation: "useBombItem".
    void UseBomb();

    // A pick after PickSeconds, while auto-shoot is on: OrdinaryPick locks a random fish when
    // none is locked; a bomb fish's id locks that fish. Each pick starts the next ordinary one
    // here. Any component may host it (a bomb fish's view does): it reaches this one through a
    // handle and ends when this one has gone.
    [[nodiscard]] platform::engine::Routine ChooseTarget(std::int32_t fishId) {
        return Pick(platform::engine::Handle<PowerUpControls>(*this), fishId);
    }
    // After entering a table: the bar of a use started less than the resume window ago (server
    // time of the use, Unix ms) runs on, without targeted or rapid fire.
    void CheckSnipCoolDown(std::int64_t usedAtMs);
    void CheckSpeedUpCoolDown(std::int64_t usedAtMs);
    // Whole seconds since a server time.
    [[nodiscard]] static std::int64_t minusTime(std::int64_t serverTimeMs);

    [[nodiscard]] bool cooldownSnip() const { return snipe_.running(); }
    [[nodiscard]] bool cooldownSpeed() const { return rapidFire_.running(); }
    [[nodiscard]] bool autoShootOn() const;

protected:
    void OnAwake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The steps in front of a snipe or rapid fire: refused (with its message) while auto-shoot
    // is on or a duel does not run, silently while its bar runs.
    [[nodiscard]] static platform::engine::Routine Pick(platform::engine::Handle<PowerUpControls> self,
                                                        std::int32_t fishId);
    void Aim(std::int32_t fishId);
    [[nodiscard]] bool MayStart(const table::PowerUpBar& bar, std::string_view notNowText);
    void Charge(std::int32_t& freeUses, std::int32_t cost);
    void CoolDownSnip(float deltaSeconds);
    void CoolDownSpeedUp(float deltaSeconds);
    void OnBombReply(bool accepted);
    void Toast(std::string_view text);
    [[nodiscard]] static bool Duel();
    [[nodiscard]] static bool DuelRuns();

    table::PowerUpBar snipe_;
    table::PowerUpBar rapidFire_;
    std::unique_ptr<table::FireSteering> steering_;
};

} // namespace RozIz::client
