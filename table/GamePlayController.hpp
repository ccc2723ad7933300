#pragma once

#include "messaging/upward/FishDie.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Math.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "table/DuelHud.hpp"
#include "table/GunChoice.hpp"
#include "table/JackpotLabel.hpp"
#include "table/PlayerSeat.hpp"
#include "table/PowerUpControls.hpp"
#include "table/SeatInfoView.hpp"
#include "table/SeatMapping.hpp"
#include "table/TableChat.hpp"
#include "table/WaveBanner.hpp"
#include "world/Config.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace RozIz::client {

// The fish table's controls and head-up display: the four seats with their players, balances,
// guns and prices, the player's gun choice, the recoil of every seat's gun, the loading bar and
// the menu buttons. One lives in the table scene ("RozIz"); it claims `instance` and the
// messaging layer's GamePlayController place when it wakes (the first live one keeps both) and
// gives them up when destroyed, so pushes reach a live table or nothing.
//
// Seats are server seats (0..3) unless said local; CPlayer::posIndex is the player's own. A
// seat, gun type or room outside the table is refused with a debug-log line: nothing is
// indexed past the seat or picture lists. Amounts are coins. Main thread only.
class GamePlayController final : public platform::ui::Controller, public messaging::upward::GamePlayController {
public:
    using Vec2 = platform::engine::Vec2;
    template <class T>
    using Handle = platform::engine::Handle<T>;

    static inline platform::engine::InstanceSlot<GamePlayController> instance;

    // Gun places, by server seat, in the world's units; [0] is also the player's own gun in the
    // mirrored view, where shots are aimed from.
    static constexpr std::array<Vec2, 4> playerPos{{{-320, -320}, {320, -320}, {320, 320}, {-320, 320}}};
    // Where gifts land, by local seat.
    static constexpr std::array<Vec2, 4> giftPos{{{-590, -267}, {590, -267}, {590, 267}, {-590, 267}}};

    // Scene parts. The seats by server seat, the head-up blocks by local seat.
    std::array<Handle<PlayerSeat>, 4> listPlayer;
    std::array<Handle<SeatInfoView>, 4> listInfo;
    // Four pictures per room, rooms 1 to 3 in order; an entry the list lacks is never shown.
    std::vector<std::string> listGunSprite;
    std::vector<std::string> listBulletSprite;
    std::vector<std::string> listGridSprite;
    Handle<platform::engine::GameObject> loadingPanel;
    Handle<platform::ui::Slider> slider;
    // The sliding menu with its states "MoveIn" and "MoveOut", and the toggle that moves it.
    Handle<platform::ui::Animator> btnFunctionParent;
    Handle<platform::ui::Toggle> btnToggleOption;
    Handle<platform::engine::GameObject> alert;
    Handle<platform::ui::Text> alertText;
    Handle<platform::engine::GameObject> confirmAFK;
    Handle<platform::ui::Toggle> btnAutoShoot;
    Handle<platform::engine::GameObject> btnBomb;
    Handle<platform::engine::GameObject> btnQuitGame;
    // The duel's waiting and score objects, its head-up display.
    Handle<platform::engine::GameObject> btnInviteSolo;
    Handle<platform::engine::GameObject> waitingText;
    Handle<platform::engine::GameObject> countDownStartObj;
    Handle<platform::engine::GameObject> remainTimeObj;
    Handle<platform::engine::GameObject> scorePanel;
    Handle<DuelHud> duel;
    // The chat, the jackpot label, the new-wave banner and the power-ups.
    Handle<TableChat> chat;
    Handle<JackpotLabel> jackpot;
    Handle<WaveBanner> newWave;
    Handle<PowerUpControls> powerUps;

    // The shot input's gate: true once the player's own seat is shown; false while a table
    // button is held.
    bool canShoot = false;
    // Targeted fire at a locked fish (a snipe or auto-shoot) and rapid fire, as the power-ups
    // set them; the table's driver fires by them.
    bool allowSnip = false;
    bool allowSpeedUp = false;
    // Fish id -> its killer's seat and the value won, until the fish's view plays its death.
    std::map<std::int32_t, messaging::upward::FishDie> listFishDie;
    bool isClearStage = false;
    // The idle panel's counters.
    float afkTime = 0.0f;
    float countDownAfkTime = 10.0f;
    float maxAfkTime = 130.0f;
    bool shouldShowConfirmAFK = true;
    bool shouldShowCountDownAfk = false;

    // ---- Seats ------------------------------------------------------------------------------

    [[nodiscard]] int ServerPosToLocal(int serverSeat) const;
    // The point mirrored by the player's seat; also mirrors the world view and its coin layer.
    [[nodiscard]] Vec2 ChangePos(Vec2 point);
    [[nodiscard]] static float ConvertAngle(int seat, float degrees) {
        return table::SeatMapping::ConvertAngle(seat, degrees);
    }
    // playerPos[i] as it stands (no seat conversion); nothing for i outside 0..3.
    [[nodiscard]] static std::optional<Vec2> GetPosByIndex(int index);
    // giftPos of the seat's local place; nothing for a seat outside 0..3.
    [[nodiscard]] std::optional<Vec2> GetPosByIndexGift(int serverSeat) const;
    // The fish type's collision width, and the larger of its width and height; 0 (logged) for
    // a type without a record.
    [[nodiscard]] static float GetBoundOfFish(Libs::Config::FishType type);
    [[nodiscard]] static float GetMaxBoundOfFish(Libs::Config::FishType type);

    void ActivePlayer(std::int32_t seat, std::int64_t balance, std::int32_t level, const std::string& avatar,
                      const std::string& nickname, bool active) override;
    void ChangeBalance(std::int32_t seat, std::int64_t balance) override;

    // ---- Guns -------------------------------------------------------------------------------

    // The next (plus) or previous gun of the room; bound to the own seat's two gun buttons.
    void ChangeGun(bool plus);
    void OtherPlayerChangeGun(std::int32_t seat, std::int32_t gunType) override;
    [[nodiscard]] static Libs::Config::BulletType GetBulletTypeByIndex(int index) {
        return table::GunChoice::GetBulletTypeByIndex(index);
    }
    void Shoot(std::int32_t seat, float degrees) override;
    [[nodiscard]] int startGun() const { return gun_.startGun(); }
    [[nodiscard]] int currentGunIndex() const { return gun_.currentGunIndex(); }
    [[nodiscard]] int maxGunIndex() const { return gun_.maxGunIndex(); }

    // ---- Loading bar ------------------------------------------------------------------------

    // Each frame the bar moves by the frame's share of seconds along from -> to, reaching to
    // in the last; the routine ends in the frame after.
    [[nodiscard]] platform::engine::Routine TweenLoadingValue(float from, float to, float seconds);

    // ---- Menus --------------------------------------------------------------------------------

    // The shell's quit confirm ("QuitGame"), whose button leaves the table.
    void ShowConfirmQuit();
    // The lobby scene, LobbyDelaySeconds later, through the manager.
    void BackToLobby();
    static constexpr float LobbyDelaySeconds = 0.5f;
    // The shell's settings, game history and top-up popups (a debug-log line while the shell
    // has none to open); the table's help popup.
    void ShowSetting();
    void ShowHelp();
    void ShowHistory();
    void ShowRecharge();
    // The menu panel moves in while its toggle is on, out while it is off.
    void ToggleButtonFunction();
    void Alert(bool show, const std::string& text, bool unused);
    // The table alert's own button.
    void CloseAlert() { Alert(false, {}, false); }
    // The idle panel: shown or hidden; stay (counters back to their start); quit the table.
    void ConfirmAFK(bool show);
    void Stay();
    void QuitAfk();

    // ---- What the messaging layer reads and sets ------------------------------------------

    [[nodiscard]] bool isGame() const override { return isGame_; }
    // Off once the end-of-table summary shows.
    void SetIsGame(bool live) { isGame_ = live; }
    [[nodiscard]] bool soloplaying() const override { return soloplaying_; }
    void setSoloplaying(bool running) override { soloplaying_ = running; }
    [[nodiscard]] float remainTimeCountDown() const override;
    void setClearStage(bool clear) override { isClearStage = clear; }
    bool AddFishDie(std::int32_t fishId, messaging::upward::FishDie death) override;
    void SetActive(TableObject object, bool active) override;
    // Occupied seats of the world the table draws.
    [[nodiscard]] std::int32_t CountPlayer() override;

    // The chat, the jackpot label, the banner and the power-ups do these; a big fish's kill
    // shows nothing more.
    void CheckWhenFishDie(std::int32_t, std::int64_t, const std::string&) override {}
    void JackpotBreak(const std::string& nickname, std::int64_t value) override;
    void ShowChat(std::int32_t seat, const std::string& message) override;
    void UpdateJackpot(const Kestrum::NodeRef& jackpots) override;
    void NewWave() override;
    void CheckSnipCoolDown(std::int64_t usedAtMs) override;
    void CheckSpeedUpCoolDown(std::int64_t usedAtMs) override;

    // The duel's head-up display does these.
    void PlayVersusMoveOut() override;
    void StartCountDown() override;
    void StopCountDown() override;
    void SetUpRemainTimeSolo(std::int32_t seconds) override;
    void SetUpRemainTimeSolo() override;
    void SetUpListPlayerSolo() override;
    void UpdateRankPosition() override;
    void EndSolo(const std::string& winner, std::int64_t winCash) override;

protected:
    void OnAwake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    [[nodiscard]] table::SeatMapping Mapping() const;
    // The world view and its coin layer drawn in the player's orientation.
    static void MirrorView();
    // The seat's object, or null (logged with what) for a seat outside 0..3 or not in the scene.
    [[nodiscard]] PlayerSeat* SeatAt(int serverSeat, std::string_view what) const;
    [[nodiscard]] SeatInfoView* InfoAt(int localSeat) const;
    // An entry of the gun pictures, or null (logged) outside the list.
    [[nodiscard]] const std::string* GunSprite(int index) const;
    void RegisterListeners();
    void UnregisterListeners();
    void GiveUpPlaces();

    table::GunChoice gun_;
    bool isGame_ = false;
    bool soloplaying_ = false;
    bool listening_ = false;
};

} // namespace RozIz::client
