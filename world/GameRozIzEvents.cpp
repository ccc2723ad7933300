// The phone's appliers of the server's fish and item pushes.
#include "world/GameRozIz.hpp"

#include "messaging/json/JSONErrors.hpp"
#include "world/SnapshotReading.hpp"

namespace RozIz::Libs {
namespace {

// A fish dies on the phone only for a push newer than its last correction, which the push
// then becomes: an older death arriving after a newer revival is ignored.
[[nodiscard]] bool TakeIfNewer(RozIzObject& fish, std::int64_t timeStamp) {
    if (fish.lastTimeStamp >= timeStamp) {
        return false;
    }
    fish.lastTimeStamp = timeStamp;
    return true;
}

} // namespace

void GameRozIz::KillObject(std::int32_t id, std::int64_t timeStamp) {
    RozIzObject* fish = getObj(id);
    if (fish != nullptr && TakeIfNewer(*fish, timeStamp)) {
        fish->Health = -1;
        fish->Remove();
    }
}

void GameRozIz::KillAllObject(std::int64_t timeStamp) {
    for (RozIzObject* fish : allObjects) {
        if (TakeIfNewer(*fish, timeStamp)) {
            fish->Health = -1;
            fish->Value = 0;
            fish->Remove();
        }
    }
}

void GameRozIz::UpdateObject(std::int32_t id, const Kestrum::NodeRef& data) {
    RozIzObject* fish = getObj(id);
    if (fish == nullptr || !detail::NamesKnownKind(data)) {
        return;
    }
    try {
        fish->ForceUpdate(data);
    } catch (const Kestrum::JSONError&) {
        // A malformed update is dropped; the next one corrects the fish.
    }
}

Player* GameRozIz::UseItem(const Kestrum::NodeRef& data) {
    const std::optional<std::string> name = detail::TextOf(data, "playerId");
    Player* player = name.has_value() ? getPlayer(*name) : nullptr;
    if (player == nullptr) {
        return nullptr;
    }
    try {
        player->ParseItemJson(data);
    } catch (const Kestrum::JSONError&) {
        return nullptr;
    }
    return player;
}

} // namespace RozIz::Libs
