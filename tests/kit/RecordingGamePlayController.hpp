/*
 * Stands in for the table controller by writing the operations it receives to a shared CallLog, in
 * the order they arrive. Some operations also change the public members, so a caller that reads
 * the state back sees what it set. The plain getters write nothing, so polling them does not
 * disturb the order or the counts a test checks.
 */
#pragma once

#include "messaging/upward/GamePlayController.hpp"
#include "tests/kit/CallLog.hpp"

#include <map>

namespace testkit {

// The log takes text and not the enumerator, since a scoped enumerator has no stream output of its
// own.
[[nodiscard]] const char* ToString(messaging::upward::GamePlayController::TableObject object);

// The table controller as a record: every operation lands in the log; the fields the
// callers read are plain members the test sets.
class RecordingGamePlayController final : public messaging::upward::GamePlayController {
public:
    // Keeps a reference, so the log must outlive the controller.
    explicit RecordingGamePlayController(CallLog& log) : log_(log) {}

    bool game = true;
    bool solo = false;
    float remainCountDown = 0;
    bool clearStage = false;
    // Set by the test alone: ActivePlayer does not change it, so CountPlayer answers 1 until the
    // test says otherwise.
    std::int32_t players = 1;
    std::map<std::int32_t, messaging::upward::FishDie> fishDies;
    // The last state set for each object. One that was never set has no entry, and reading it with
    // [] would add it as false.
    std::map<TableObject, bool> active;

    [[nodiscard]] bool isGame() const override { return game; }
    [[nodiscard]] bool soloplaying() const override { return solo; }
    void setSoloplaying(bool running) override {
        // Stored as well as logged, so soloplaying answers with the new value from here on.
        solo = running;
        log_.Record("setSoloplaying", running);
    }
    [[nodiscard]] float remainTimeCountDown() const override { return remainCountDown; }
    void setClearStage(bool clear) override {
        clearStage = clear;
        log_.Record("setClearStage", clear);
    }
    bool AddFishDie(std::int32_t fishId, messaging::upward::FishDie death) override {
        log_.Record("AddFishDie", fishId, death.getPlayerIndex(), death.getValue());
        // The first death of a fish wins: a second call with the same id returns false and leaves
        // the stored one alone, yet both calls are in the log.
        return fishDies.emplace(fishId, death).second;
    }
    void SetActive(TableObject object, bool isActive) override {
        active[object] = isActive;
        log_.Record("SetActive", ToString(object), isActive);
    }
    void PlayVersusMoveOut() override { log_.Record("PlayVersusMoveOut"); }
    void ActivePlayer(std::int32_t seat, std::int64_t balance, std::int32_t level, const std::string& avatar,
                      const std::string& nickname, bool isActive) override {
        log_.Record("ActivePlayer", seat, balance, level, avatar, nickname, isActive);
    }
    void ChangeBalance(std::int32_t seat, std::int64_t balance) override {
        log_.Record("ChangeBalance", seat, balance);
    }
    // Numbers are printed with the stream's default six significant digits: 45.0 reads
    // "Shoot(2,45)" and 123.45678 reads 123.457.
    void Shoot(std::int32_t seat, float degrees) override { log_.Record("Shoot", seat, degrees); }
    void OtherPlayerChangeGun(std::int32_t seat, std::int32_t gunType) override {
        log_.Record("OtherPlayerChangeGun", seat, gunType);
    }
    void CheckWhenFishDie(std::int32_t fishType, std::int64_t value, const std::string& nickname) override {
        log_.Record("CheckWhenFishDie", fishType, value, nickname);
    }
    void JackpotBreak(const std::string& nickname, std::int64_t value) override {
        log_.Record("JackpotBreak", nickname, value);
    }
    // Text goes in as it is, without quotes or escapes, so the message "a,b" from seat 1 reads
    // "ShowChat(1,a,b)".
    void ShowChat(std::int32_t seat, const std::string& message) override { log_.Record("ShowChat", seat, message); }
    void UpdateJackpot(const Kestrum::NodeRef& jackpots) override {
        // The prefix tells this apart from the lobby's line of the same name when both controllers
        // share a log.
        log_.Record("table.UpdateJackpot", jackpots.ToString());
    }
    void NewWave() override { log_.Record("NewWave"); }
    void CheckSnipCoolDown(std::int64_t start) override { log_.Record("CheckSnipCoolDown", start); }
    void CheckSpeedUpCoolDown(std::int64_t start) override { log_.Record("CheckSpeedUpCoolDown", start); }
    void StartCountDown() override { log_.Record("StartCountDown"); }
    void StopCountDown() override { log_.Record("StopCountDown"); }
    void SetUpRemainTimeSolo(std::int32_t seconds) override { log_.Record("SetUpRemainTimeSolo", seconds); }
    // The two overloads share a name and differ in the log by their arguments:
    // "SetUpRemainTimeSolo()" here, "SetUpRemainTimeSolo(30)" for 30 seconds.
    void SetUpRemainTimeSolo() override { log_.Record("SetUpRemainTimeSolo"); }
    void SetUpListPlayerSolo() override { log_.Record("SetUpListPlayerSolo"); }
    void UpdateRankPosition() override { log_.Record("UpdateRankPosition"); }
    void EndSolo(const std::string& winner, std::int64_t winCash) override { log_.Record("EndSolo", winner, winCash); }
    [[nodiscard]] std::int32_t CountPlayer() override { return players; }

private:
    CallLog& log_;
};

} // namespace testkit
