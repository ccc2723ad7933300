#pragma once

#include "world/Config.hpp"

#include <optional>

namespace table {

// The player's gun among the four of the room, as an index into the per-room picture lists
// (four entries per room, rooms 1 to 3: index = room x 4 - 4 + level). Value type.
class GunChoice {
public:
    static constexpr int totalGun = 4;
    static constexpr int Rooms = 3;

    // The room's first gun for a room 1..3; nothing for any other room.
    [[nodiscard]] static std::optional<int> StartGunOf(int room);
    // 2, 3 or 4 give that bullet type; anything else Bullet1.
    [[nodiscard]] static RozIz::Libs::Config::BulletType GetBulletTypeByIndex(int index);
    // The bullet type a gun index fires at a table of that stake index: Bullet1 plus the index
    // modulo 4 at table 1, else modulo 4 x (table - 1). With the lobby's room and the table's
    // stake equal, the room's guns fire Bullet1 to Bullet4.
    [[nodiscard]] static std::int32_t BulletTypeOf(int gunIndex, int tableIndex);

    // The room's first gun, with the choice back at it.
    void Reset(int firstGun);
    // One gun up (plus) or down within the room; false, and no change, at either end.
    bool Step(bool plus);

    [[nodiscard]] int startGun() const { return startGun_; }
    [[nodiscard]] int currentGunIndex() const { return currentGunIndex_; }
    [[nodiscard]] int maxGunIndex() const { return maxGunIndex_; }

private:
    int startGun_ = 0;
    int currentGunIndex_ = 0;
    int maxGunIndex_ = totalGun - 1;
};

} // namespace table
