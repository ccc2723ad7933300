#pragma once

#include "messaging/json/JSONNode.hpp"
#include "world/Config.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace RozIz::Libs {

// The occupant of one seat of a table world: identity, table balance, level and item, and
// the counters only a server world steps. Built from and written to the same JSON object
// (snapshots, the player-entered push, update snapshots). Fields are plain values; only
// SetLevel, ParseLvJson and DoLevelUpIfApplicable keep nextExp in step with Level.
class Player {
public:
    // Account id.
    std::int64_t Id = 0;
    // User name: the key by which table messages name the seat holder.
    std::string PlayerId;
    std::string Nickname;
    // A picture id (a number as text) or a picture address.
    std::string Avatar;
    // Table balance.
    std::int64_t Cash = 0;
    // Experience within the current level.
    std::int64_t Exp = 0;
    std::int32_t Level = 1;
    // Server side connection id; none on the phone.
    std::optional<std::string> PeerId;
    // Seat 0..3 as received: check it before use (Config::FindPlayerPos).
    std::int32_t PosIndex = 0;
    // Experience needed to leave the current level.
    std::int64_t nextExp = 0;
    // Server: wins minus shot costs at this table.
    std::int64_t Profit = 0;
    // Server: seconds seated.
    float PlayTimeS = 0;
    float LogCashTimeS = 0;
    // The item in use; None is none, FreeShot makes shots free, the rest are only kept.
    Config::PowerUp Item = Config::PowerUp::None;
    // Seconds the item still lasts.
    float ItemDuration = 0;
    std::int64_t CashGain = 0;
    std::int64_t ExpGain = 0;
    // Server: seconds since the last shot.
    float IdleTimeS = 0;
    // Server: golden-frog wins not yet announced.
    std::int64_t PendingPushCash = 0;
    // Server: seconds until the pending cash is announced; not positive means none pending.
    float TimeToPush = -1;
    // Unix ms of the last target-lock start and of the last rapid-fire start.
    std::int64_t TimeUseSnipe = 0;
    std::int64_t TimeUseRapidFire = 0;

    // Level 1, with nextExp from the configuration in force now.
    Player();

    void SetLevel(std::int32_t lv);
    // Server: a negative Exp is set to 0 (false); else when Exp reaches nextExp, one level
    // is gained and nextExp spent (true). At most one level per call.
    bool DoLevelUpIfApplicable();

    // {"id", "playerId", "nickname", "avatar", "posIndex", "cash", "level", "exp",
    // "cashGain", "expGain", "rfire", "snipe"}, then "item" and "duration" when Item is not
    // None.
    [[nodiscard]] Kestrum::NodeRef ToJson() const;
    // The twelve unconditional keys (a missing or null one reads 0 or the empty text), then
    // Item and ItemDuration only when "item" is there. Sets Level but not nextExp. Throws
    // Kestrum::JSONError for a value of the wrong kind; fields read before it keep their
    // new values.
    void ParseJson(const Kestrum::NodeRef& data);
    // The item-use event: {"playerId"}, plus "item" and "duration" when Item is not None.
    [[nodiscard]] Kestrum::NodeRef GetItemJson() const;
    // Item and ItemDuration, only when "item" is there.
    void ParseItemJson(const Kestrum::NodeRef& data);
    // The level-up event: {"playerId", "exp", "lv"}.
    [[nodiscard]] Kestrum::NodeRef GetLvJson() const;
    // Exp from "exp", Level from "lv", and nextExp for that level.
    void ParseLvJson(const Kestrum::NodeRef& data);
};

} // namespace RozIz::Libs
