/*
 * Sets up a world and runs its bullet pool, table id and fish look-up. Construction fills the pool
 * and the respawn points, and a server world also gets its waves. After that a bullet only changes
 * lists: obtainBullet moves it from bulletPool to activeBullets and freeBullet moves it back,
 * while ownedBullets_ keeps the storage.
 */
#include "world/GameRozIz.hpp"

#include "world/Numeric.hpp"
#include "world/SeededRandom.hpp"
#include "world/TimeUtil.hpp"
#include "world/waves/WaveLibrary.hpp"

#include <algorithm>

namespace RozIz::Libs {
namespace {

// The screen rectangle grown by `margin` on every side, anchored at its lower corner.
[[nodiscard]] platform::collision::Polygon ScreenBox(float margin) {
    // The corner moves out by one margin, so each side grows by two: at margin 200, a width of
    // 1000 from 0 becomes 1400 from -200.
    return platform::collision::Polygon::Rectangle(
        static_cast<double>(Config::ScreenX - margin), static_cast<double>(Config::ScreenY - margin),
        static_cast<double>(Config::ScreenW + 2 * margin), static_cast<double>(Config::ScreenH + 2 * margin), false);
}

// Worlds made in the same millisecond still differ by their table id.
[[nodiscard]] std::unique_ptr<RandomSource> ClockSeeded(std::int32_t tableId) {
    const auto stamp = static_cast<std::uint64_t>(TimeUtil::TimeStamp());
    const std::uint64_t mixed =
        stamp ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tableId)) * 0x9E3779B97F4A7C15ULL);
    // Only 32 bits reach the seed, so the upper half is folded into the lower first.
    return std::make_unique<SeededRandom>(static_cast<std::uint32_t>(mixed ^ (mixed >> 32U)));
}

} // namespace

// ClockSeeded reads id_, which works because id_ is declared before random_. Boxes, pool size and
// respawn points are computed here from Config, so the configuration must be loaded before a world
// is made.
GameRozIz::GameRozIz(std::int32_t serverId, TableRoomType roomType, std::unique_ptr<RandomSource> random)
    : id_(TakeTableId()),
      roomType_(roomType),
      random_(random != nullptr ? std::move(random) : ClockSeeded(id_)),
      ServerId(serverId),
      IsServer(serverId > 0),
      waveLength(Config::PLAYING_WAVE_DURATION),
      BoundingBox(ScreenBox(0)),
      WorldBoundingBox(ScreenBox(WorldBoxMargin)) {
    MakeBullets();
    MakeRespawnPoints();
    if (IsServer) {
        waveLibrary = MakeWaveLibrary();
    }
}

GameRozIz::~GameRozIz() = default;

// Reading and advancing the counter under one lock keeps two worlds on different threads from
// taking the same id.
std::int32_t GameRozIz::TakeTableId() {
    const std::scoped_lock lock(idCountLock_);
    const std::int32_t id = idCount_;
    idCount_ = numeric::WrappingAdd(idCount_, std::int32_t{1});
    return id;
}

void GameRozIz::setTableStartId(std::int32_t id) {
    const std::scoped_lock lock(idCountLock_);
    idCount_ = id;
}

void GameRozIz::MakeBullets() {
    // The count is a float: a fractional one rounds up.
    for (std::size_t k = 0; static_cast<float>(k) < Config::NUMBER_OF_BULLETS && k < MaxBullets; ++k) {
        // Each bullet has its own allocation, so the raw pointers in the pool survive growth of
        // ownedBullets_.
        auto& bullet = *ownedBullets_.emplace_back(std::make_unique<RozIzBullet>(*this));
        bullet.ID = BulletIdBase + objIdCount;
        ++objIdCount;
        bulletPool.push_back(&bullet);
    }
}

void GameRozIz::MakeRespawnPoints() {
    // The band from 30% to 65% of the spawn area's height in steps of 5%, left edge first.
    constexpr int FirstStep = 6;
    constexpr int LastStep = 13;
    // Edges form the outer loop because the index carries meaning: points 0-7 lie on the left,
    // 8-15 on the right.
    for (const float x : {Config::SpawnX, Config::SpawnX + Config::SpawnW}) {
        for (int i = FirstStep; i <= LastStep; ++i) {
            RespawnPoints.emplace_back(x, Config::SpawnY + Config::SpawnH * static_cast<float>(i) / 20);
        }
    }
}

// Seats, bullets, WorldState and the special fish stay as they are.
void GameRozIz::Recycle(std::int32_t index) {
    id_ = TakeTableId();
    startInit(index);
    for (RozIzObject* fish : allObjects) {
        fish->Value = 0;
        fish->UpdateBound();
    }
}

void GameRozIz::startInit(std::int32_t index) {
    // The index is stored as given: -1 stays -1, although the blind is then the last room's.
    TableBlindIndex = index;
    TableBlind = Config::GetTableBlind(index);
}

RozIzObject* GameRozIz::getObj(std::int32_t id) const {
    const auto found = objectMap.find(id);
    return found != objectMap.end() ? found->second : nullptr;
}

RozIzBullet* GameRozIz::obtainBullet() {
    if (bulletPool.empty()) {
        return nullptr;
    }
    RozIzBullet* bullet = bulletPool.back();
    bulletPool.pop_back();
    activeBullets.push_back(bullet);
    bullet->Recycle();
    // Set after Recycle, so the bullet leaves here active whatever that call resets.
    bullet->Active = true;
    return bullet;
}

void GameRozIz::freeBullet(RozIzBullet& bullet) {
    const auto found = std::find(activeBullets.begin(), activeBullets.end(), &bullet);
    if (found == activeBullets.end()) {
        // Freeing twice would put one bullet into the pool twice and hand it out twice.
        return;
    }
    bullet.Pos.Set(RozIzBullet::ParkedX, RozIzBullet::ParkedY);
    // Erasing shifts the later bullets down, so a loop over activeBullets must allow for that when
    // it frees one.
    activeBullets.erase(found);
    bulletPool.push_back(&bullet);
    bullet.Active = false;
    // Called last, so the handler finds the bullet already inactive and back in the pool.
    if (bullet.OnRemove) {
        bullet.OnRemove(bullet.ID);
    }
}

} // namespace RozIz::Libs
