/*
 * Gives the sea's views one interface to the table and forwards their calls to GamePlayController,
 * WorldLiteNet, PowerUpControls and SoundManager. Instances are looked up at each call and not
 * stored, so the host holds no pointer to a component that has gone. When one is absent the answer
 * is neutral: no value, null, false, the seat unchanged, or no sound.
 */
#include "table/TableSeaHost.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/log/Log.hpp"
#include "table/GamePlayController.hpp"
#include "table/PowerUpControls.hpp"
#include "table/SoundManager.hpp"
#include "table/WorldLiteNet.hpp"

#include <algorithm>

namespace RozIz::client {
namespace {

using Upward = messaging::upward::Instance<table::views::TableHost>;

// A room's picture: entry startGun + offset of the list, or none past its ends.
const std::string* RoomPicture(const std::vector<std::string>& list, int index) {
    // The sign is tested before the cast, because a negative index would turn into a huge unsigned
    // one. The pointer refers into the controller's list, so it must not outlive a change to that
    // list.
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

} // namespace

void TableSeaHost::OnAwake() { Upward::Register(Shared<table::views::TableHost>()); }

// Given up as soon as it is destroyed, so the views reach nothing for the rest of the frame.
void TableSeaHost::OnDisable() {
    // A host that is merely disabled keeps its place; only a destroyed one gives it up here.
    if (IsDestroyed()) {
        Upward::Unregister(this);
    }
}

// OnDisable may have left the place registered, since it gives it up only for a destroyed host.
void TableSeaHost::OnDestroy() { Upward::Unregister(this); }

std::optional<platform::engine::Vec2> TableSeaHost::GetPosByIndex(int serverSeat) const {
    return GamePlayController::GetPosByIndex(serverSeat);
}

int TableSeaHost::ServerPosToLocal(int serverSeat) const {
    const auto* table = GamePlayController::instance.Get();
    // Without a controller there is no mirroring, so the server seat is returned as it is.
    return table != nullptr ? table->ServerPosToLocal(serverSeat) : serverSeat;
}

void TableSeaHost::Flip(platform::engine::GameObject& object) const { WorldLiteNet::Flip(object); }

std::optional<messaging::upward::FishDie> TableSeaHost::TakeFishDie(std::int32_t fishId) {
    auto* table = GamePlayController::instance.Get();
    if (table == nullptr) {
        return std::nullopt;
    }
    const auto found = table->listFishDie.find(fishId);
    if (found == table->listFishDie.end()) {
        return std::nullopt;
    }
    // Copied before the erase, which invalidates the found entry. A death is handed out once: a
    // second call for the same fish returns nothing until a new record arrives.
    const messaging::upward::FishDie death = found->second;
    table->listFishDie.erase(found);
    return death;
}

const std::string* TableSeaHost::BulletSprite(std::int32_t bulletType) const {
    const auto* table = GamePlayController::instance.Get();
    // Bullet types count from 1: with startGun() 3, type 2 takes entry 4.
    return table != nullptr ? RoomPicture(table->listBulletSprite, table->startGun() + bulletType - 1) : nullptr;
}

const std::string* TableSeaHost::GridSprite(std::int32_t bulletType) const {
    const auto* table = GamePlayController::instance.Get();
    // Unlike BulletSprite, a negative index is raised to 0: with startGun() 0 and type 0 the sum
    // is -1, and the first picture is used instead of none. Past the end the answer is still null.
    return table != nullptr ? RoomPicture(table->listGridSprite, std::max(0, bulletType + table->startGun() - 1))
                            : nullptr;
}

bool TableSeaHost::allowSnip() const {
    const auto* table = GamePlayController::instance.Get();
    return table != nullptr && table->allowSnip;
}

bool TableSeaHost::isShootingBomb() const {
    const auto* powerUps = PowerUpControls::instance.Get();
    return powerUps != nullptr && powerUps->isShootingBomb;
}

bool TableSeaHost::autoShootOn() const {
    const auto* table = GamePlayController::instance.Get();
    const auto* toggle = table != nullptr ? table->btnAutoShoot.Get() : nullptr;
    return toggle != nullptr && toggle->isOn();
}

platform::engine::Routine TableSeaHost::ChooseTarget(std::int32_t fishId) {
    auto* powerUps = PowerUpControls::instance.Get();
    // Without power-ups the caller gets a default-made routine, not a pick.
    return powerUps != nullptr ? powerUps->ChooseTarget(fishId) : platform::engine::Routine{};
}

// The driver starts the loading panel's last stage once for the whole build instead, so an
// empty sea hides the panel too.
void TableSeaHost::FishViewBuilt() {}

void TableSeaHost::BombExplosionSound() {
    if (auto* sound = SoundManager::instance.Get()) {
        sound->BombExplosion();
    }
}

void TableSeaHost::UseBomb() {
    if (auto* powerUps = PowerUpControls::instance.Get()) {
        powerUps->UseBomb();
    } else {
        platform::log::Debug("TableSeaHost: no power-ups for the bomb request");
    }
}

void TableSeaHost::CoinFlySound() {
    if (auto* sound = SoundManager::instance.Get()) {
        sound->CoinFly();
    }
}

} // namespace RozIz::client
