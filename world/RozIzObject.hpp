#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/collision/Polygon.hpp"
#include "world/Config.hpp"
#include "world/MovingObject.hpp"
#include "world/ShooterSet.hpp"
#include "world/Vector.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <span>
#include <string>

namespace Kestrum {
class JSONObject;
}

namespace RozIz::Libs {

class GameRozIz;
class RozIzBullet;

// A fish: every swimming object of a table world, normal and special alike (isSpecial tells
// them apart). It plays out move plans (a current one and the next one), ticks its turns on
// a timer, bounces off or leaves its area, grows its hit box with the value it absorbed,
// and writes and reads its JSON form. A server world's fish draw their own plans; a client
// world's fish only play the plans the server sent, so both follow the same path when
// stepped alike: every float and double operation here mirrors the server's.
//
// Owned by its world (never deleted while the world lives), which it refers to; the world's
// lists, its map and other fish (MimicTarget) point at it. Main thread of the world only.
class RozIzObject final : public MovingObject {
public:
    using Callback = std::function<void(RozIzObject&)>;
    // Asked before a plan is drawn; true cancels the drawing.
    using SkipNextMove = std::function<bool(RozIzObject&)>;

    // Offset between the velocity's angle and the box rotation (a picture heads up, +y).
    static constexpr float pi_over_2 = static_cast<float>(std::numbers::pi * 0.5);

    // Jump phase: accelerating (true) or decelerating.
    bool SpeedUp = true;
    // Acceleration of a jump plan, world units/s^2.
    Vector A;
    // Full health, set by the fish factory; not carried in JSON.
    float MaxHealth = 1000;
    // Alive while above 0; -1 marks a fish that died, left or was taken by a wave.
    float Health = 1000;
    // Value of the bullets that hit the fish since it was built or revived.
    std::int64_t Value = 0;
    // Value at which the fish is fully enlarged; 0 means no growth.
    std::int64_t MaxValue = 1;
    Config::MoveType MoveType = Config::MoveType::Straight;
    // None when no next plan is known.
    Config::MoveType NextMoveType = Config::MoveType::Straight;
    // Ticks left in the current plan; the plan ends when this drops below 0.
    std::int32_t MoveCount = 0;
    // Turn per tick, radians.
    float TurnAngleRadian = 0;
    // Seconds between two ticks.
    float TurnTimeS = 0;
    // Box size before enlargement, world units.
    float Width = 1;
    float Height = 1;
    Config::FishType Type = Config::FishType::Cuttle;
    // Speed given when the next plan starts, world units/s; 0 for jump plans.
    float NextV = 0;
    std::int32_t NextMoveCount = 0;
    float NextTurnAngleRadian = 0;
    float NextTurnTimeS = 0;
    // Hit box: follows Pos, turned with the heading, sized by EnlargeRate. Its rotation in
    // degrees also turns the fish's picture.
    platform::collision::Polygon BoundingBox = platform::collision::Polygon::Rectangle(0, 0, 1, 1);
    // Plans a server may draw for the fish; empty for none (any of Straight to JumpRight).
    // Refers to a process-wide array of the fish factory.
    std::span<const Config::MoveType> allowMoveTypes;
    // Seconds left to the next tick.
    float turnTimeCount = 0;
    GameRozIz& world;
    // Heading, kept normalised.
    Vector direction{0, 1};
    // This object is the invisible copy a correction steps ahead of a fish.
    bool isShadow = false;
    // Gliding towards the shadow for followTime more seconds.
    bool followShadow = false;
    float followTime = 0;
    // Made on the first correction, kept for the fish's life; in no list of the world.
    std::unique_ptr<RozIzObject> shadow;
    // "time" (ms) of the last applied server update.
    std::int64_t lastTimeStamp = 0;
    // Scratch vector of the correction.
    Vector tempV;
    // Players whose bullets hit the fish since its last revival.
    ShooterSet whoShoots;
    // Herd leader whose plans the fish copies (server); a fish of the same world.
    RozIzObject* MimicTarget = nullptr;
    // The callbacks are called through a copy, so a callback may clear or replace itself.
    // Called by Remove.
    Callback onDie;
    // Called when the fish leaves its area (CheckBound).
    Callback onHitBound;
    // Called at the end of a revival.
    Callback onRevive;
    SkipNextMove onStartNextMove;
    // Called after a plan was drawn.
    Callback onEndNextMove;
    // Bounded by the outer area, never dies by leaving it, healed after every hit.
    bool isSpecial = false;
    // Plan changes so far; a follower copies its leader's next plan only while they agree.
    std::int32_t moveIndex = 0;
    // Value and Health to restore at the next revival (-1 health: full).
    std::int64_t reviveValue = 0;
    float reviveHealth = 0;

    // A fish born at a uniform point of the World area with a random speed and heading (in
    // this order of draws: move count, x, y, speed, heading), and on a server world with its
    // first next plan drawn.
    explicit RozIzObject(GameRozIz& owner);
    ~RozIzObject();

    // One step of delta seconds: the glide of a correction, or at most one tick (turn and
    // plan change) and the move; on a server world the herd follow-up. Does nothing while
    // Health <= 0.
    void Update(float delta);
    // Reacts to the edges of the area [x, x + w] x [y, y + h]: reflects outward velocity,
    // mirrors the position back (not in NewWave, not when entering), turns the box with the
    // heading, and in Playing makes a normal fish that left die (-1 health; on a server it is
    // also removed, queued for revival and its removal sent). onHitBound follows any touch
    // that was not an entry.
    void CheckBound(float x, float y, float w, float h);
    // Sizes the box and EnlargeRate from Width, Height, Value and MaxValue. The new size
    // counts from the box's next position change.
    void UpdateBound();
    // Box and picture scale, 1 to MaxFillScale; 0 until the first UpdateBound.
    [[nodiscard]] float EnlargeRate() const { return enlargeRate_; }
    // Damage and value of a hit; records the shooter; grows the box.
    void OnHit(const RozIzBullet& bullet);
    // Parks the fish far outside every area, stops it, drops glide and leader, calls onDie.
    // Health is the caller's.
    void Remove();
    // Heading and box rotation from the velocity, unless it is too slow to tell.
    void ForceSetDirection();
    // The first plan after building or placing a fish (server): allowMoveTypes[0], or Straight.
    void SetMoveType();
    // Jump acceleration (negative while decelerating) of the fish's kind; 0 for kinds that
    // do not jump.
    [[nodiscard]] float GetAccOrDcc() const;
    // Server: draws the next plan (type, count, then speed for a swimming plan), bending
    // turns towards the world's origin; sends the fish's update when push is set. Draws
    // nothing for a follower of a live leader or when onStartNextMove cancels.
    void setUpNextMove(bool push);
    // Server: follows a live leader (copies its plans and heading, ticking 0.05 s after it),
    // or with none or a dead one releases the leader and draws what plans are missing.
    void SetMimicTarget(RozIzObject* leader, bool push);
    // Takes the whole motion state of `source` (the shadow at the end of a glide); Value
    // only on a server world.
    void copyValue(const RozIzObject& source);

    // ---- Catch-up, correction, revival ----------------------------------------------------

    // Longest catch-up, s: a snapshot or correction stamped earlier than this is advanced by
    // this much only, so a stale or bogus stamp cannot hold the thread (27,273 fish steps at
    // most per fish and call).
    static constexpr float MaxCatchUpS = 900;
    // The fixed step of every catch-up, s.
    static constexpr float CatchUpStepS = 0.033F;

    // The bound check of a world step: a special fish against the OutWorld area, a normal
    // fish against the World area except in WaitingForNewWave (then none).
    void CheckAreaBound();
    // Brings the fish forward by `time` seconds in steps of `step`, the last one the fraction
    // left, each step followed by the bound check. Returns the seconds advanced: 0 (and
    // nothing moves) for a negative or non-numeric time, else time capped at MaxCatchUpS.
    // `step` must be positive (a step that is not is refused with 0).
    float AdvanceTime(float time, float step);
    // The phone's correction from one server update of this fish ({fish JSON, "time"}): an
    // update not newer than the last applied one is dropped; one that re-types the fish, or
    // reaches it dead, is taken at once; otherwise the shadow takes the update, is advanced to
    // one second past the server's present, and the fish glides there for that second (at
    // most MAX_SHADOW_SPEED_2), or jumps there when it is too far off. The update's age counts
    // from -PREDICT_TIME (a stamp from the future glides one second) to MaxCatchUpS less
    // PREDICT_TIME. Throws Kestrum::JSONError for a value of the wrong kind: from "time" or
    // the type with the fish untouched, from the shadow's reading with the fish untouched, from
    // the fish's own reading with the fields read before it changed.
    void ForceUpdate(const Kestrum::NodeRef& data);
    // Server: back to life with the stored health (full when not above 0) and value, at a
    // random respawn point (kept in WaitingForNewWave), heading for a random point of the
    // middle of the screen at a random speed, for 10 ticks of its first plan; then its next
    // plan is drawn (and sent when push is set) and onRevive runs. Draws: point, two for the
    // aim point, speed, then the plan's.
    void Revive(bool push);
    // Server: stands 1.2 to 1.6 of its own size behind `leader`, against the leader's
    // heading (each axis its own factor), turned by up to about 45 degrees. Three draws.
    void PlaceBehind(const RozIzObject& leader);

    // ---- JSON form ----------------------------------------------------------------------

    // The fish's cached object with every key rewritten: the same node on every call, so a
    // caller finishes with it (serialises or copies it) before the fish writes again.
    [[nodiscard]] Kestrum::NodeRef ToJson();
    // Every key of the JSON form ("V" only on a server world); a missing key reads as 0 and
    // is added to `data`. Then MaxValue, heading and box are refreshed and any glide ends.
    // Throws Kestrum::JSONError for a value of the wrong kind; the fields read before it
    // keep their new values.
    void ParseJson(const Kestrum::NodeRef& data);
    // The world's fish events with the fish's JSON plus "id" and "time": only when set and
    // while the world is Playing or in NewWave.
    void pushUpdate();
    void pushTeleport();
    void pushUpdateSequence();
    // The world's OnObjectDie, in any state, for a fish that left or was taken (no killer).
    void pushRemove();

private:
    void doMove(float delta);
    void doTurn();
    // The next plan becomes current when the tick count ran out.
    void startNextPlan();
    // Server, end of a step: drop a dead leader, take a live leader's next plan.
    void followLeader();
    // Moves the box to Pos, refreshing its world vertices.
    void SetBoxPosition();
    void pushFishEvent(const std::function<void(const Kestrum::NodeRef&)>& event);
    [[nodiscard]] bool IsServerWorld() const;
    // MIN_SPEED + u x MAX_VARY_SPEED: one draw, in double, rounded to float.
    [[nodiscard]] float DrawSpeed();

    // Through a copy: the callback may clear or replace the member it was called from.
    static void CallIfSet(const Callback& callback, RozIzObject& fish) {
        if (callback) {
            Callback copy = callback;
            copy(fish);
        }
    }

    float enlargeRate_ = 0;
    std::shared_ptr<Kestrum::JSONObject> cache_;
};

// Jump, JumpLeft and JumpRight: plans that move in pulses.
[[nodiscard]] constexpr bool IsJumpPlan(Config::MoveType type) {
    return type == Config::MoveType::Jump || type == Config::MoveType::JumpLeft || type == Config::MoveType::JumpRight;
}

} // namespace RozIz::Libs
