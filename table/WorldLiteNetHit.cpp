// WorldLiteNet: the world's hit reports. A net where the bullet hit, the flash of a fish the
// player's own bullet hit, and a golden frog's display coins flying to the shooter's seat (the
// real payout comes from the server).
#include "platform/log/Log.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/ShotRules.hpp"
#include "table/SoundManager.hpp"
#include "table/WorldLiteNet.hpp"
#include "world/Config.hpp"

namespace RozIz::client {

void WorldLiteNet::OnBulletHit(std::int32_t bulletId, std::int32_t fishId) {
    auto* sea = views.Get();
    Bullet* bullet = sea != nullptr ? sea->getBulletById(bulletId) : nullptr;
    if (bullet == nullptr || bullet->Data == nullptr) {
        platform::log::Debug("WorldLiteNet: no view of bullet " + std::to_string(bulletId));
        return;
    }
    bullet->fetchData();
    const Libs::RozIzBullet& shot = *bullet->Data;
    sea->effects().ShowGrid({shot.Pos.X, shot.Pos.Y}, static_cast<std::int32_t>(shot.Type));
    Fish* fish = sea->getFishById(fishId);
    if (fish == nullptr || fish->Data == nullptr) {
        platform::log::Debug("WorldLiteNet: no view of fish " + std::to_string(fishId));
        return;
    }
    if (shot.PlayerId == CPlayer::userName) {
        fish->Hit();
    }
    if (fish->Data->Type != Libs::Config::FishType::GoldenFrog) {
        return;
    }
    if (auto* sound = SoundManager::instance.Get()) {
        sound->CoinDrop();
    }
    const std::int64_t amount = GoldenFrogMoney(static_cast<float>(shot.Value));
    const auto attached = world();
    const Libs::Player* shooter = attached != nullptr ? attached->getPlayer(shot.PlayerId) : nullptr;
    if (amount > 0 && shooter != nullptr) {
        sea->effects().ShowCoin({fish->Data->Pos.X, fish->Data->Pos.Y}, shooter->PosIndex, amount, fish->Data->Value,
                                true);
    }
}

std::int64_t WorldLiteNet::GoldenFrogMoney(float bulletValue) {
    const float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(coinDraws_) * 100.0f;
    return table::GoldenFrogMoney(r, static_cast<std::int64_t>(bulletValue), Libs::Config::GOLDEN_FROG_WIN_RATE,
                                  Libs::Config::GOLDEN_FROG_WIN_MULTIPLE);
}

} // namespace RozIz::client
