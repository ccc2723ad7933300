/*
 * Holds a player's progress and item, and turns them into JSON and back. There are three forms:
 * the full record, the item alone and the level alone, and both partial ones carry playerId to
 * name the player. The full and item forms share the same item helpers, so the two agree on when
 * an item is present.
 */
#include "world/Player.hpp"

#include "messaging/json/JSONObject.hpp"
#include "world/Numeric.hpp"

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;

// The item keys count as present when they hold anything but null.
[[nodiscard]] bool HasItem(const NodeRef& data) { return data["item"] != nullptr; }

[[nodiscard]] std::string ReadText(const NodeRef& member) { return member.ToText().value_or(std::string()); }

// With no item neither key is written, which HasItem reads as absent.
void AddItem(Kestrum::JSONObject& object, Config::PowerUp item, float duration) {
    if (item != Config::PowerUp::None) {
        object.Add("item", static_cast<std::int32_t>(item));
        object.Add("duration", duration);
    }
}

} // namespace

// Goes through SetLevel so that nextExp is set before the first level-up test.
Player::Player() { SetLevel(1); }

void Player::SetLevel(std::int32_t lv) {
    Level = lv;
    nextExp = Config::GetExpToNextLevel(lv);
}

// Raises one level per call at most and returns whether it did. With Exp 250 and nextExp 100 the
// first call leaves Exp 150 and fetches the next threshold, so a large gain needs repeated calls
// until one returns false.
bool Player::DoLevelUpIfApplicable() {
    if (Exp < 0) {
        Exp = 0;
        return false;
    }
    if (Exp < nextExp) {
        return false;
    }
    // Wrapping: a hostile configuration can make nextExp negative and the level huge.
    Exp = numeric::WrappingSub(Exp, nextExp);
    Level = numeric::WrappingAdd(Level, std::int32_t{1});
    nextExp = Config::GetExpToNextLevel(Level);
    return true;
}

NodeRef Player::ToJson() const {
    auto object = Kestrum::JSONObject::Make();
    object->Add("id", Id);
    object->Add("playerId", PlayerId);
    object->Add("nickname", Nickname);
    object->Add("avatar", Avatar);
    object->Add("posIndex", PosIndex);
    object->Add("cash", Cash);
    object->Add("level", Level);
    object->Add("exp", Exp);
    object->Add("cashGain", CashGain);
    object->Add("expGain", ExpGain);
    object->Add("rfire", TimeUseRapidFire);
    object->Add("snipe", TimeUseSnipe);
    AddItem(*object, Item, ItemDuration);
    return object;
}

// Members are assigned one by one, so an exception midway leaves the earlier ones changed.
// LoadPlayers then drops the player, while ParseUpdateJson keeps it.
void Player::ParseJson(const NodeRef& data) {
    Id = data["id"].To<std::int64_t>();
    PlayerId = ReadText(data["playerId"]);
    Nickname = ReadText(data["nickname"]);
    Avatar = ReadText(data["avatar"]);
    PosIndex = data["posIndex"].To<std::int32_t>();
    Cash = data["cash"].To<std::int64_t>();
    Level = data["level"].To<std::int32_t>();
    Exp = data["exp"].To<std::int64_t>();
    CashGain = data["cashGain"].To<std::int64_t>();
    ExpGain = data["expGain"].To<std::int64_t>();
    TimeUseRapidFire = data["rfire"].To<std::int64_t>();
    TimeUseSnipe = data["snipe"].To<std::int64_t>();
    ParseItemJson(data);
}

NodeRef Player::GetItemJson() const {
    auto object = Kestrum::JSONObject::Make();
    object->Add("playerId", PlayerId);
    AddItem(*object, Item, ItemDuration);
    return object;
}

void Player::ParseItemJson(const NodeRef& data) {
    // Data without an item leaves Item and ItemDuration as they are.
    if (HasItem(data)) {
        Item = static_cast<Config::PowerUp>(data["item"].To<std::int32_t>());
        ItemDuration = data["duration"].To<float>();
    }
}

NodeRef Player::GetLvJson() const {
    auto object = Kestrum::JSONObject::Make();
    object->Add("playerId", PlayerId);
    object->Add("exp", Exp);
    object->Add("lv", Level);
    return object;
}

void Player::ParseLvJson(const NodeRef& data) {
    Exp = data["exp"].To<std::int64_t>();
    // SetLevel also refreshes nextExp, which the record does not carry.
    SetLevel(data["lv"].To<std::int32_t>());
}

} // namespace RozIz::Libs
