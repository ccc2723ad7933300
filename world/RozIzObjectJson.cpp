// The fish's JSON form and the fish events built from it.
#include "world/RozIzObject.hpp"

#include "messaging/json/JSONObject.hpp"
#include "world/FishFactory.hpp"
#include "world/GameRozIz.hpp"
#include "world/TimeUtil.hpp"

namespace RozIz::Libs {

Kestrum::NodeRef RozIzObject::ToJson() {
    // Keys are case-sensitive: "V" is Value and "v" absent, "H" Height and "h" Health.
    Kestrum::JSONObject& json = *cache_;
    json.Add("id", ID);
    json.Add("px", Pos.X);
    json.Add("py", Pos.Y);
    json.Add("vx", V.X);
    json.Add("vy", V.Y);
    json.Add("ax", A.X);
    json.Add("ay", A.Y);
    json.Add("s", SpeedUp);
    json.Add("h", Health);
    json.Add("V", Value);
    json.Add("m", static_cast<std::int32_t>(MoveType));
    json.Add("n", static_cast<std::int32_t>(NextMoveType));
    json.Add("M", MoveCount);
    json.Add("tu", TurnAngleRadian);
    json.Add("ts", TurnTimeS);
    json.Add("nv", NextV);
    json.Add("nc", NextMoveCount);
    json.Add("nr", NextTurnAngleRadian);
    json.Add("ns", NextTurnTimeS);
    json.Add("w", Width);
    json.Add("H", Height);
    json.Add("t", static_cast<std::int32_t>(Type));
    json.Add("dx", direction.X);
    json.Add("dy", direction.Y);
    json.Add("tt", turnTimeCount);
    return cache_;
}

void RozIzObject::ParseJson(const Kestrum::NodeRef& data) {
    ID = data["id"]->AsInt();
    Pos.Set(data["px"]->AsFloat(), data["py"]->AsFloat());
    V.Set(data["vx"]->AsFloat(), data["vy"]->AsFloat());
    A.Set(data["ax"]->AsFloat(), data["ay"]->AsFloat());
    SpeedUp = data["s"]->AsBool();
    Health = data["h"]->AsFloat();
    // The phone keeps the value it predicted from its own hits.
    if (IsServerWorld()) {
        Value = data["V"]->AsLong();
    }
    MoveType = static_cast<Config::MoveType>(data["m"]->AsInt());
    NextMoveType = static_cast<Config::MoveType>(data["n"]->AsInt());
    MoveCount = data["M"]->AsInt();
    TurnAngleRadian = data["tu"]->AsFloat();
    TurnTimeS = data["ts"]->AsFloat();
    NextV = data["nv"]->AsFloat();
    NextMoveCount = data["nc"]->AsInt();
    NextTurnAngleRadian = data["nr"]->AsFloat();
    NextTurnTimeS = data["ns"]->AsFloat();
    Width = data["w"]->AsFloat();
    Height = data["H"]->AsFloat();
    Type = static_cast<Config::FishType>(data["t"]->AsInt());
    direction.Set(data["dx"]->AsFloat(), data["dy"]->AsFloat());
    turnTimeCount = data["tt"]->AsFloat();
    MaxValue = FishFactory::CalculateMaxValue(MaxHealth, world.TableBlindIndex);
    ForceSetDirection();
    UpdateBound();
    // The box stands where the fish is now, also for a fish that is not stepped (the duel's
    // specials on the phone).
    SetBoxPosition();
    followShadow = false;
}

void RozIzObject::pushFishEvent(const std::function<void(const Kestrum::NodeRef&)>& event) {
    if (!event || (world.WorldState != State::Playing && world.WorldState != State::NewWave)) {
        return;
    }
    const Kestrum::NodeRef json = ToJson();
    json->Add("id", ID);
    json->Add("time", TimeUtil::TimeStamp());
    event(json);
}

void RozIzObject::pushUpdate() { pushFishEvent(world.OnUpdateObject); }

void RozIzObject::pushTeleport() { pushFishEvent(world.OnObjectTeleport); }

void RozIzObject::pushUpdateSequence() { pushFishEvent(world.OnUpdateObjectSequence); }

void RozIzObject::pushRemove() {
    if (!world.OnObjectDie) {
        return;
    }
    // The empty player id marks a fish that left or was taken, not one a player killed.
    auto json = Kestrum::JSONObject::Make();
    json->Add("playerId", "");
    json->Add("id", ID);
    json->Add("value", std::int32_t{0});
    json->Add("time", TimeUtil::TimeStamp());
    world.OnObjectDie(json);
}

} // namespace RozIz::Libs
