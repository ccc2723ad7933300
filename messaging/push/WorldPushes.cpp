// The server's corrections of the world: a fish, an item, a cleared sea, the world state
// with the duel's clock.
#include "messaging/push/PushFields.hpp"
#include "messaging/push/PushHandlers.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"

namespace RozIz::Libs::push {

using client::CPlayer;
using client::RoomType;
using Kestrum::NodeRef;
using messaging::upward::GamePlayController;
using messaging::upward::Instance;
using TableObject = GamePlayController::TableObject;

void OnUpdateObject(GameRozIz& world, const NodeRef& body) { world.UpdateObject(Int(body, "id"), body); }

void OnItemUse(GameRozIz& world, const NodeRef& body) { world.UseItem(body); }

void OnRemoveAllObject(GameRozIz& world, const NodeRef& body) { world.KillAllObject(Long(body, "time")); }

void OnNewState(GameRozIz& world, const NodeRef& body) {
    const std::int32_t state = Int(body, "state");
    if (state < static_cast<std::int32_t>(State::Waiting) || state > static_cast<std::int32_t>(State::NewWave)) {
        return; // no such state: the world keeps its own
    }
    const auto newState = static_cast<State>(state);
    world.WorldState = newState;
    const auto table = Instance<GamePlayController>::Get();
    if (table != nullptr && CPlayer::roomType == RoomType::Solo) {
        if (newState == State::NewWave) {
            table->NewWave();
        }
        // The server starts the duel with a state change.
        if (!table->soloplaying()) {
            table->SetUpRemainTimeSolo(numeric::TruncateSaturating<std::int32_t>(Config::SOLO_DURATION));
            table->setSoloplaying(true);
            table->SetActive(TableObject::remainTimeObj, true);
            table->SetActive(TableObject::scorePanel, true);
        }
    }
    if (body->HasKey("world")) {
        world.ParseUpdateJson(body["world"]);
    }
}

} // namespace RozIz::Libs::push
