/*
 * Turns a push's route name into a call through one constant table of function pointers. Dispatch
 * asks Find for the entry and runs it with the attached world and the body. Handlers differ in
 * their parameters, so two small templates adapt them to the table's one signature: one checks the
 * world and passes it by reference, the other drops it.
 */
#include "messaging/PushDispatch.hpp"

#include "messaging/push/PushHandlers.hpp"

#include <algorithm>
#include <array>

namespace RozIz::Libs {

using Kestrum::NodeRef;

namespace {

// A handler of the table world: the push is ignored while no world is attached.
template <void (*Handle)(GameRozIz&, const NodeRef&)>
void WithWorld(GameRozIz* world, const NodeRef& body) {
    // Handle takes a reference, so null has to stop here. The body is then never read, and even a
    // malformed one raises no error.
    if (world != nullptr) {
        Handle(*world, body);
    }
}

// Runs the handler whether or not a world is attached: with a null world "tx0" still acts, while
// "OnShoot" does nothing.
template <void (*Handle)(const NodeRef&)>
void WithoutWorld(GameRozIz*, const NodeRef& body) {
    Handle(body);
}

// A route the client knows and leaves alone: the level-up (the table shows levels from its
// snapshots) and the duel invitation (the dialog is opened by the lobby, not by this push).
void Ignored(GameRozIz*, const NodeRef&) {}

// Names must keep this exact spelling and case. Being constant, the table outlives the spans that
// Routes hands out. If a name were listed twice, Find would return the first row only.
constexpr std::array RouteTable{
    PushDispatch::Route{"OnEnterPlayer", WithWorld<push::OnEnterPlayer>},
    PushDispatch::Route{"OnLeavePlayer", WithWorld<push::OnLeavePlayer>},
    PushDispatch::Route{"OnShoot", WithWorld<push::OnShoot>},
    PushDispatch::Route{"OnObjectDie", WithWorld<push::OnObjectDie>},
    PushDispatch::Route{"OnUpdateCash", WithWorld<push::OnUpdateCash>},
    PushDispatch::Route{"OnRefundBullet", WithWorld<push::OnRefundBullet>},
    PushDispatch::Route{"OnUpdateObject", WithWorld<push::OnUpdateObject>},
    PushDispatch::Route{"OnItemUse", WithWorld<push::OnItemUse>},
    PushDispatch::Route{"OnRemoveAllObject", WithWorld<push::OnRemoveAllObject>},
    PushDispatch::Route{"OnNewState", WithWorld<push::OnNewState>},
    PushDispatch::Route{"OnUpdateJackpot", WithoutWorld<push::OnUpdateJackpot>},
    PushDispatch::Route{"OnChat", WithWorld<push::OnChat>},
    PushDispatch::Route{"OnUseBomb", WithWorld<push::OnUseBomb>},
    PushDispatch::Route{"OnEndSolo", WithoutWorld<push::OnEndSolo>},
    PushDispatch::Route{"OnInviteSolo", Ignored},
    PushDispatch::Route{"OnLevelUp", Ignored},
    PushDispatch::Route{"onBcJackpot", WithoutWorld<push::OnBcJackpot>},
    PushDispatch::Route{"onSlotJp", WithoutWorld<push::OnSlotJp>},
    PushDispatch::Route{"reloadCash", push::ReloadCash},
    PushDispatch::Route{"onAlert", WithoutWorld<push::OnAlert>},
    PushDispatch::Route{"onTaiXiuChat", WithoutWorld<push::OnTaiXiuChat>},
    PushDispatch::Route{"tx0", WithoutWorld<push::Tx0>},
};

} // namespace

std::span<const PushDispatch::Route> PushDispatch::Routes() { return RouteTable; }

PushDispatch::Handler PushDispatch::Find(std::string_view route) {
    const auto found =
        std::find_if(RouteTable.begin(), RouteTable.end(), [route](const Route& entry) { return entry.name == route; });
    return found == RouteTable.end() ? nullptr : found->handle;
}

void PushDispatch::Dispatch(GameRozIz* world, std::string_view route, const NodeRef& body) {
    // Null means an unlisted name: "onshoot" does not equal "OnShoot" and ends here without a
    // call.
    if (const Handler handle = Find(route)) {
        handle(world, body);
    }
}

} // namespace RozIz::Libs
