#pragma once

#include "messaging/json/JSONNode.hpp"
#include "messaging/upward/FishDie.hpp"

#include <cstdint>
#include <string>

namespace messaging::upward {

// What the facade, its push dispatcher and the shell use of the fish table's controller.
// The table's controller implements it and registers in Instance<GamePlayController> while its
// scene lives. Seats are server seat numbers 0..3; amounts are coins; main thread only.
class GamePlayController {
public:
    // The table objects the callers show or hide (setting the object active).
    enum class TableObject {
        btnBomb,
        btnQuitGame,
        btnInviteSolo,
        waitingText,
        countDownStartObj,
        remainTimeObj,
        scorePanel
    };

    virtual ~GamePlayController() = default;

    // Set once the table runs, cleared when it goes or its summary panel opens.
    [[nodiscard]] virtual bool isGame() const = 0;
    // A duel is running.
    [[nodiscard]] virtual bool soloplaying() const = 0;
    virtual void setSoloplaying(bool running) = 0;
    // Seconds left of the duel.
    [[nodiscard]] virtual float remainTimeCountDown() const = 0;
    // Set when a bomb fish dies.
    virtual void setClearStage(bool clear) = 0;
    // Adds the death under the fish id unless the id is there; true when added.
    virtual bool AddFishDie(std::int32_t fishId, FishDie death) = 0;
    virtual void SetActive(TableObject object, bool active) = 0;
    // The versus banner's animator plays "MoveOut".
    virtual void PlayVersusMoveOut() = 0;

    // Shows (active) or hides the seat's panel; for the own seat it also allows shooting.
    virtual void ActivePlayer(std::int32_t seat, std::int64_t balance, std::int32_t level, const std::string& avatar,
                              const std::string& nickname, bool active) = 0;
    // The seat's balance label; for the own seat also CPlayer::balance.
    virtual void ChangeBalance(std::int32_t seat, std::int64_t balance) = 0;
    // Turns the seat's gun to the angle, in degrees, with a recoil.
    virtual void Shoot(std::int32_t seat, float degrees) = 0;
    virtual void OtherPlayerChangeGun(std::int32_t seat, std::int32_t gunType) = 0;
    virtual void CheckWhenFishDie(std::int32_t fishType, std::int64_t value, const std::string& nickname) = 0;
    virtual void JackpotBreak(const std::string& nickname, std::int64_t value) = 0;
    // The line as its sender typed it; the bubble decides what is an emoticon or a gift.
    virtual void ShowChat(std::int32_t seat, const std::string& message) = 0;
    // Counts the jackpot label up to the current room's and gun's value of the push.
    virtual void UpdateJackpot(const Kestrum::NodeRef& jackpots) = 0;
    virtual void NewWave() = 0;
    // Starts of the last target lock and rapid fire, Unix ms in server time.
    virtual void CheckSnipCoolDown(std::int64_t start) = 0;
    virtual void CheckSpeedUpCoolDown(std::int64_t start) = 0;
    virtual void StartCountDown() = 0;
    virtual void StopCountDown() = 0;
    virtual void SetUpRemainTimeSolo(std::int32_t seconds) = 0;
    // Stores the duel time left for resuming, when more than 20 s remain.
    virtual void SetUpRemainTimeSolo() = 0;
    virtual void SetUpListPlayerSolo() = 0;
    virtual void UpdateRankPosition() = 0;
    // An empty winner is a draw.
    virtual void EndSolo(const std::string& winner, std::int64_t winCash) = 0;
    // Occupied seats of the attached world.
    [[nodiscard]] virtual std::int32_t CountPlayer() = 0;
};

} // namespace messaging::upward
