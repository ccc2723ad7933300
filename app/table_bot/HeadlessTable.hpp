#pragma once

#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/WorldLiteNet.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace tablebot {

// The table client without a screen: it stands in the table's place for the push dispatcher
// (which acts only while a table exists), counts the bot's own kills and winnings, and says
// what happens at the table through its `report` line sink. Main thread only.
class HeadlessTable final : public messaging::upward::GamePlayController, public messaging::upward::WorldLiteNet {
public:
    using Report = std::function<void(const std::string& line)>;

    HeadlessTable(Report report, std::function<std::int32_t()> countPlayers);

    // Registers this table as the live table controller and connection driver; false when
    // another one holds the place.
    [[nodiscard]] static bool Register(const std::shared_ptr<HeadlessTable>& table);

    void SetLoaded() { loaded_ = true; }
    [[nodiscard]] int kills() const { return kills_; }
    [[nodiscard]] std::int64_t won() const { return won_; }
    [[nodiscard]] bool seated() const { return seated_; }

    // GamePlayController.
    [[nodiscard]] bool isGame() const override { return loaded_; }
    [[nodiscard]] bool soloplaying() const override { return false; }
    void setSoloplaying(bool) override {}
    [[nodiscard]] float remainTimeCountDown() const override { return 0; }
    void setClearStage(bool) override {}
    bool AddFishDie(std::int32_t fishId, messaging::upward::FishDie death) override;
    void SetActive(TableObject, bool) override {}
    void PlayVersusMoveOut() override {}
    void ActivePlayer(std::int32_t seat, std::int64_t balance, std::int32_t level, const std::string& avatar,
                      const std::string& nickname, bool active) override;
    void ChangeBalance(std::int32_t seat, std::int64_t balance) override;
    void Shoot(std::int32_t, float) override {}
    void OtherPlayerChangeGun(std::int32_t, std::int32_t) override {}
    void CheckWhenFishDie(std::int32_t, std::int64_t, const std::string&) override {}
    void JackpotBreak(const std::string&, std::int64_t) override {}
    void ShowChat(std::int32_t, const std::string&) override {}
    void UpdateJackpot(const Kestrum::NodeRef&) override {}
    void NewWave() override;
    void CheckSnipCoolDown(std::int64_t) override {}
    void CheckSpeedUpCoolDown(std::int64_t) override {}
    void StartCountDown() override {}
    void StopCountDown() override {}
    void SetUpRemainTimeSolo(std::int32_t) override {}
    void SetUpRemainTimeSolo() override {}
    void SetUpListPlayerSolo() override {}
    void UpdateRankPosition() override {}
    void EndSolo(const std::string&, std::int64_t) override {}
    [[nodiscard]] std::int32_t CountPlayer() override { return countPlayers_(); }

    // WorldLiteNet.
    [[nodiscard]] bool gameLoaded() const override { return loaded_; }
    void AddPlayerActive(std::int32_t seat, const std::string& playerId) override;
    void RemovePlayerActive(std::int32_t seat) override;
    void CheckToast(const std::string& message) override;
    [[nodiscard]] std::shared_ptr<messaging::upward::FishView> getFishById(std::int32_t) override { return nullptr; }
    void ShowInforWhenDisconnect() override {}
    void QuitGame() override {}

private:
    Report report_;
    std::function<std::int32_t()> countPlayers_;
    std::map<std::int32_t, std::string> playersActive_;
    bool loaded_ = false;
    bool seated_ = false;
    int kills_ = 0;
    std::int64_t won_ = 0;
};

} // namespace tablebot
