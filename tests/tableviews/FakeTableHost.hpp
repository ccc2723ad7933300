#pragma once

#include "platform/engine/Routine.hpp"
#include "table/views/TableHost.hpp"
#include "tests/kit/RecordingGamePlayController.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tableviews {

// The table above the sea as a test sets it: the seats of the table's geometry mirrored by
// CPlayer::posIndex, the death records of the recording controller (which the messaging
// layer fills), the room's picture lists from startGun, the power-up flags as plain members,
// and counters of what the views asked for.
class FakeTableHost final : public table::views::TableHost {
public:
    static constexpr std::array<platform::engine::Vec2, 4> playerPos{
        {{-320, -320}, {320, -320}, {320, 320}, {-320, 320}}};

    explicit FakeTableHost(testkit::RecordingGamePlayController& deaths);

    int startGun = 0;
    bool snip = false;
    bool autoShoot = false;
    bool shootingBomb = false;
    std::vector<std::string> bulletSprites;
    std::vector<std::string> gridSprites;

    int viewsBuilt = 0;
    int bombSounds = 0;
    int bombsUsed = 0;
    int coinFlights = 0;
    // Target picks asked for, and those whose one-second wait has passed.
    int picksStarted = 0;
    int picksDone = 0;
    std::vector<std::int32_t> pickedIds;

    [[nodiscard]] std::optional<platform::engine::Vec2> GetPosByIndex(int serverSeat) const override;
    [[nodiscard]] int ServerPosToLocal(int serverSeat) const override;
    void Flip(platform::engine::GameObject& object) const override;
    [[nodiscard]] std::optional<messaging::upward::FishDie> TakeFishDie(std::int32_t fishId) override;
    [[nodiscard]] const std::string* BulletSprite(std::int32_t bulletType) const override;
    [[nodiscard]] const std::string* GridSprite(std::int32_t bulletType) const override;
    [[nodiscard]] bool allowSnip() const override { return snip; }
    [[nodiscard]] bool autoShootOn() const override { return autoShoot; }
    [[nodiscard]] bool isShootingBomb() const override { return shootingBomb; }
    [[nodiscard]] platform::engine::Routine ChooseTarget(std::int32_t fishId) override;
    void FishViewBuilt() override { ++viewsBuilt; }
    void BombExplosionSound() override { ++bombSounds; }
    void UseBomb() override { ++bombsUsed; }
    void CoinFlySound() override { ++coinFlights; }

private:
    [[nodiscard]] platform::engine::Routine Pick(std::int32_t fishId);

    testkit::RecordingGamePlayController& deaths_;
};

} // namespace tableviews
