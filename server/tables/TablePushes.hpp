#pragma once

#include "messaging/json/JSONNode.hpp"
#include "world/Player.hpp"

#include <string_view>

namespace server::tables {

// The bodies of the table pushes as the client reads them, from the world's events and
// records. Texts go out as String nodes, never typed by guessing, so a user name or nickname
// of digits keeps its text; "OnShoot" "cash" and "OnObjectDie" "value" are decimal texts,
// which is how the client reads them. The event nodes are changed in place and returned.
class TablePushes final {
public:
    TablePushes() = delete;

    // "OnShoot" {"playerId", "rad", "type", "cash" (decimal text), "time", "target"}.
    [[nodiscard]] static Kestrum::NodeRef Shoot(const Kestrum::NodeRef& event);
    // "OnObjectDie" {"playerId", "id", "value" (decimal text), "time"}.
    [[nodiscard]] static Kestrum::NodeRef ObjectDie(const Kestrum::NodeRef& event);
    // Any other event that names a player ("OnUpdateCash", "OnLeavePlayer", "OnItemUse",
    // "OnLevelUp"): its "playerId" as a text.
    [[nodiscard]] static Kestrum::NodeRef NamingPlayer(const Kestrum::NodeRef& event);
    // The player JSON with "playerId", "nickname" and "avatar" as texts.
    [[nodiscard]] static Kestrum::NodeRef PlayerJson(const RozIz::Libs::Player& player);
    // "OnEnterPlayer" {"playerId", "posIndex", "data": the player JSON}.
    [[nodiscard]] static Kestrum::NodeRef EnterPlayer(const RozIz::Libs::Player& player);
    // "OnChat" {"playerId", "msg"}.
    [[nodiscard]] static Kestrum::NodeRef Chat(std::string_view playerId, std::string_view msg);
    // The players of a world snapshot ("players"; also the "world" of "OnNewState") with their
    // texts as in PlayerJson.
    static void TypePlayerTexts(const Kestrum::NodeRef& snapshot);
};

} // namespace server::tables
