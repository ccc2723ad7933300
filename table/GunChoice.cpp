/*
 * Keeps the chosen gun within one room's block of four and turns gun indexes into bullet types.
 * Reset sets the block, and Step then moves inside it.
 */
#include "table/GunChoice.hpp"

namespace table {

using RozIz::Libs::Config;

std::optional<int> GunChoice::StartGunOf(int room) {
    if (room < 1 || room > Rooms) {
        return std::nullopt;
    }
    // Room 2 gives 2 x 4 - 4 = 4, so its guns are 4 to 7.
    return room * totalGun - totalGun;
}

Config::BulletType GunChoice::GetBulletTypeByIndex(int index) {
    switch (index) {
    case 2:
        return Config::BulletType::Bullet2;
    case 3:
        return Config::BulletType::Bullet3;
    case 4:
        return Config::BulletType::Bullet4;
    default:
        return Config::BulletType::Bullet1;
    }
}

std::int32_t GunChoice::BulletTypeOf(int gunIndex, int tableIndex) {
    // Never 0: only table 1 would make it so, and table 1 takes 4. In 64 bits, since the stake
    // index comes from the server.
    const std::int64_t modulus = tableIndex == 1 ? totalGun : std::int64_t{totalGun} * (std::int64_t{tableIndex} - 1);
    // Gun 6 at table 2 has modulus 4 and remainder 2, which is Bullet3; gun 10 at table 3 has
    // modulus 8 and the same remainder.
    return static_cast<std::int32_t>(Config::BulletType::Bullet1) + static_cast<std::int32_t>(gunIndex % modulus);
}

void GunChoice::Reset(int firstGun) {
    startGun_ = firstGun;
    currentGunIndex_ = firstGun;
    maxGunIndex_ = firstGun + totalGun - 1;
}

bool GunChoice::Step(bool plus) {
    const int next = currentGunIndex_ + (plus ? 1 : -1);
    // In room 2, plus at gun 7 would give 8, past the maximum of 7, so the choice stays: there is
    // no wrap-around.
    if (next > maxGunIndex_ || next < startGun_) {
        return false;
    }
    currentGunIndex_ = next;
    return true;
}

} // namespace table
