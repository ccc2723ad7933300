#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/collision/CollisionResult.hpp"
#include "platform/collision/Polygon.hpp"
#include "world/CashSource.hpp"
#include "world/Config.hpp"
#include "world/HitRange.hpp"
#include "world/PendingTask.hpp"
#include "world/Player.hpp"
#include "world/RandomSource.hpp"
#include "world/RozIzBullet.hpp"
#include "world/RozIzObject.hpp"
#include "world/State.hpp"
#include "world/TableRoomType.hpp"
#include "world/TaskRunner.hpp"
#include "world/Vector.hpp"
#include "world/waves/IWave.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace RozIz::Libs {

// The shared sea of one fish-shooting table: four seats, the normal and the special fish,
// the bullet pool and the bullets in flight, the world state and the events through which it
// reports changes. A server world (server number above 0) makes, revives and kills its own
// fish and runs the waves; a client world (-1) holds only what the server's snapshot and
// pushes give it, moves fish and bullets and predicts hits for display.
//
// Ownership: the world owns every fish, bullet, player record and wave for its whole life;
// the lists, the map and the seats hold pointers into that storage. Fish and bullets are
// never destroyed before the world, so pointers to them stay valid; a Player pointer stays
// valid until its seat is emptied (RemovePlayer hands the record over). Events are plain
// callables, each called only when set; a handler must not reassign the event it runs from.
//
// Threads: every operation runs on the thread that steps the world, except the table-id
// counter, which all worlds of a process share under a lock. Not copyable or movable: fish
// and bullets refer to their world.
class GameRozIz final {
    // The storage comes first so that it outlives every member that may refer into it (the
    // task runner's worker is joined before any fish goes).
    std::int32_t id_ = 0;
    std::int32_t numberOfPlayer_ = 0;
    TableRoomType roomType_;
    std::unique_ptr<RandomSource> random_;
    std::array<std::unique_ptr<Player>, Config::Seats> players_;
    std::vector<std::unique_ptr<RozIzBullet>> ownedBullets_;
    std::vector<std::unique_ptr<RozIzObject>> ownedFish_;

public:
    using JsonEvent = std::function<void(const Kestrum::NodeRef&)>;
    using BulletHitCallback = std::function<void(std::int32_t bulletId, std::int32_t fishId)>;
    // The age in seconds of a snapshot being loaded; true drops the snapshot.
    using TimeDiffCallback = std::function<bool(float ageSeconds)>;

    static constexpr int Seats = Config::Seats;
    // Bullet ids are this plus the bullet's creation number.
    static constexpr std::int32_t BulletIdBase = 1000;
    // Counts from the configuration are bounded here: a hostile value must not exhaust memory.
    static constexpr std::size_t MaxBullets = 1000;
    static constexpr std::size_t MaxNormalFish = 1000;
    // A snapshot brings at most this many special fish into a world (a server makes two).
    static constexpr std::size_t MaxSpecialFish = 16;
    // WorldBoundingBox: the screen grown by this on every side.
    static constexpr float WorldBoxMargin = 200;

    // A world in Waiting with an empty sea, a full bullet pool (NUMBER_OF_BULLETS, a
    // fractional count rounding up, at most MaxBullets), the 16 respawn points, both boxes
    // and, in server mode, the wave library. The room type decides whether the special fish
    // swim (not in the duel). With no random source one is seeded from the clock.
    GameRozIz(std::int32_t serverId, TableRoomType roomType, std::unique_ptr<RandomSource> random = nullptr);
    ~GameRozIz();
    GameRozIz(const GameRozIz&) = delete;
    GameRozIz& operator=(const GameRozIz&) = delete;

    // The next table id every world of the process takes.
    static void setTableStartId(std::int32_t id);

    // Server: a new table id, the room level of startInit, and every normal fish's value
    // cleared.
    void Recycle(std::int32_t index);
    // The room level (TableBlindIndex) and its blind.
    void startInit(std::int32_t index);

    // Table id: taken from the process-wide counter at construction, replaced by snapshots.
    [[nodiscard]] std::int32_t Id() const { return id_; }
    // Seated players; 4 once a registration found no place.
    [[nodiscard]] std::int32_t NumberOfPlayer() const { return numberOfPlayer_; }
    // Every random draw of the world and of its fish.
    [[nodiscard]] RandomSource& Random() { return *random_; }

    // ---- Seats and look-ups ---------------------------------------------------------------

    // The player of a seat 0..3, or null for an empty seat or any other number.
    [[nodiscard]] Player* PlayerAt(int seat) const;
    // The first seated player (seats in order) with that PlayerId (exact text), or null.
    [[nodiscard]] Player* getPlayer(std::string_view playerId) const;
    // The same on PeerId.
    [[nodiscard]] Player* getPlayerByPeerId(std::string_view peerId) const;
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool IsFull() const;
    // The fish, normal or special, of that id, or null.
    [[nodiscard]] RozIzObject* getObj(std::int32_t id) const;

    // Server: a player of that id at the lowest empty seat with that cash. An already seated
    // id returns its record unchanged; a full table returns null and counts as full
    // (NumberOfPlayer 4). The first player of a Waiting world starts the fish (not in the
    // duel) and Playing.
    Player* RegisterPlayer(const std::string& playerId, std::int64_t cash);
    // The player-entered push: a record read from data at seat posIndex. An already seated
    // id returns its record unmoved; a seat held by another player returns null and counts
    // as full; a seat outside 0..3 returns null and changes nothing. A Waiting world moves to
    // Playing (server: with its first fish). Throws Kestrum::JSONError from reading data,
    // with the world unchanged.
    Player* RegisterPlayer(const std::string& playerId, std::int32_t posIndex, const Kestrum::NodeRef& data);
    // A snapshot's record at its own PosIndex: the same id in that seat takes the new record's
    // values (the seated record stays the same object), an empty seat takes the record, a
    // different id there returns null and counts as full, a seat outside 0..3 (or no record)
    // returns null and changes nothing. Seating in Waiting moves to Playing.
    Player* RegisterPlayer(std::unique_ptr<Player> player);
    // Empties the first seat holding that id: raises OnLeavePlayer {"playerId", "reason"},
    // clears the item and hands the record back; the last player out returns the world to
    // Waiting. Null and no change for an id not seated.
    std::unique_ptr<Player> RemovePlayer(std::string_view playerId, Config::QuitReason reason);
    std::unique_ptr<Player> RemovePlayerByPeerId(std::string_view peerId, Config::QuitReason reason);

    // ---- Bullet pool ----------------------------------------------------------------------

    // The pool's last bullet, moved to the end of activeBullets, recycled and active; null
    // when every bullet flies.
    [[nodiscard]] RozIzBullet* obtainBullet();
    // Parks an active bullet, moves it from activeBullets (the others keep their order) back
    // to the pool and calls its OnRemove. A bullet that is not active is left alone.
    void freeBullet(RozIzBullet& bullet);

    // ---- Fish -----------------------------------------------------------------------------

    // Server, with an empty sea only: NUMBER_OF_OBJECTS normal fish (at most MaxNormalFish)
    // of the decided kinds and then SeaFish, the golden frog and the bomb fish, with ids
    // following the bullets'; then each normal fish starts dead with probability 0.4 and is
    // queued for revival. Does nothing in client mode.
    void initFish();
    // Appends `number` times `type` to `constrain`.
    static void addConstrainFish(std::vector<Config::FishType>& constrain, Config::FishType type, int number);
    // Queues a dead fish for revival with the value and health (-1 for full when not above 0)
    // it will come back with.
    void scheduleToRevive(RozIzObject& fish, std::int64_t reviveValue, float reviveHealth);

    // ---- Stepping (both modes; the server parts as marked) --------------------------------

    // Every step is clamped to [0, MaxStepS] s, not-a-number to 0: a clock set back gives no
    // negative step, the first step after attaching (timed from 0) no step of decades.
    static constexpr float MaxStepS = 1;

    // One step of delta seconds (clamped). Both modes run the due tasks first and the
    // background results last, move the live fish (client: the specials not in the duel),
    // move and bounce the bullets, return spent ones (no bounce left, or at no finite point)
    // and hit the first live normal fish a bullet touches, then test the bullets left against
    // the specials, which are healed after every hit. Client: every hit raises
    // OnBulletHitClient and a normal fish is never killed (it stays at 1 health). Server
    // first ticks the players (idle kick with TimeOut, golden-frog announcement, item time)
    // and ends there in Waiting; then the state machine and the wave, kills with payouts, the
    // golden-frog draw, OnNewState when the state changed, and revival in herds. Event
    // handlers may read the world but must not step it or move its fish.
    void Update(float delta);
    // Whether any normal fish's box overlaps WorldBoundingBox (parked dead fish never do).
    [[nodiscard]] bool hasFishInScreen();
    // Server, on entering NewWave: the revive queue starts anew with the dead specials
    // (reverse list order), a wave is picked from waveLibrary (one draw) unless one is
    // current, started with the normal fish, and ends the state (waveLength the largest
    // float). With an empty library every dead normal fish is queued after the specials (at
    // full health, value 0) and the world is back in Playing at once, as after a wave that
    // ended at its start.
    void setupFishForNewWave();

    // ---- Shooting -------------------------------------------------------------------------

    // One shot of a player at rad radians (counter-clockwise from +x) with a gun type, a
    // locked target (-1 for none) and the rapid-fire and auto-shoot flags. Ignored for no
    // player, in maintenance, or for a player at no seat position. Resets the idle time,
    // stamps or drops the target lock (not for auto shots) and stamps rapid fire; a player
    // who cannot pay (and has no FreeShot) gets the out-of-cash OnUpdateCash and no bullet;
    // with every bullet in flight the shot is dropped. Otherwise the bullet leaves the gun's
    // muzzle at BulletSpeed with the price and power of its type, the price is paid (not with
    // FreeShot) and OnShoot is raised. Both modes.
    void Shoot(Player* p, float rad, Config::BulletType type, std::int32_t targetId, bool rapidFire, bool isAuto);
    // The same for the seated player of that id, or the one of that peer id; nothing for none.
    void Shoot(std::string_view playerId, float rad, Config::BulletType type, std::int32_t targetId, bool rapidFire,
               bool isAuto);
    void ShootByPeerId(std::string_view peerId, float rad, Config::BulletType type, std::int32_t targetId,
                       bool rapidFire, bool isAuto);

    // Server: a seated player's bomb. The player takes the item ClearStage for
    // PowerUpDurationS, KillAllFishInScreen runs for it, then OnItemUse {"playerId", "item",
    // "duration", "profit" (the sum paid)} is raised while the player is still seated. Returns
    // the sum paid.
    std::int64_t OnBombUse(Player& p, Config::BulletType type);
    // Server: every live normal fish overlapping BoundingBox dies as if shot with that gun:
    // worth MaxHealth x price / power, paid to the player of that id when seated (cash, profit,
    // gains, experience with one level check per fish), OnObjectDie for each, queued for
    // revival in Waiting and Playing; then, for a seated player, one OnUpdateCash (scr KillAll)
    // with the sum. Returns the sum paid.
    std::int64_t KillAllFishInScreen(std::string_view playerId, Config::BulletType type);

    // ---- Snapshots and the server's events applied on the phone ----------------------------

    // {"objects", "sobjects", "bullets", "players", "time", "wstate", "blind", "blindIndex"}:
    // the fish (dead ones included) in list order, the bullets in flight, the occupied seats
    // in order, the time stamp now. The fish elements are the fish's cached objects: finish
    // with the snapshot (serialise it) before the world steps or writes again.
    [[nodiscard]] Kestrum::NodeRef ToJson();
    // The same without "bullets": the "world" of a new wave.
    [[nodiscard]] Kestrum::NodeRef ToJsonExcludeBullets();
    // In NewWave, result["world"] = ToJsonExcludeBullets(); otherwise result is left alone.
    void getWorldStateOnChange(const Kestrum::NodeRef& result);
    // Loads a snapshot into this world, adding to what it holds: the header ("time",
    // "blind", "blindIndex", "id", "wstate" when 0..3), then, unless OnTimeDifferent refuses
    // the age (s, by the server's clock), the fish (each fast-forwarded by the age in
    // 0.033 s steps when "time" is positive, at most RozIzObject::MaxCatchUpS), the bullets
    // (as many as the pool has; one slower than half BulletSpeed or at no finite point is
    // not kept) and the first four players. Hostile input is data: an element
    // that is no object, does not read, names an unknown fish kind or an id the world holds
    // is skipped; normal fish stop at MaxNormalFish, specials at MaxSpecialFish in the world;
    // a header value that does not read counts as absent (0). Never throws a JSONError.
    void ParseJson(const Kestrum::NodeRef& data);
    // An update snapshot: each listed fish the world holds reads its element (no
    // fast-forward), each listed seated player reads its own (keeping its seat). Unknown ids,
    // unknown kinds and elements that do not read are skipped (one that fails midway keeps
    // the fields it read). Never throws a JSONError.
    void ParseUpdateJson(const Kestrum::NodeRef& data);
    // The fish-death push: the fish of that id dies and is parked, if the stamp is newer than
    // its last update (which it then becomes); its Value stays.
    void KillObject(std::int32_t id, std::int64_t timeStamp);
    // The remove-all push: the same for every normal fish (specials untouched), Value 0.
    void KillAllObject(std::int64_t timeStamp);
    // The fish-update push: a smoothed correction (RozIzObject::ForceUpdate) of the fish of
    // that id, if the world holds it and the update names a known kind; a malformed update is
    // dropped. Never throws a JSONError.
    void UpdateObject(std::int32_t id, const Kestrum::NodeRef& data);
    // The item-use push: the seated player named by "playerId" takes "item" and "duration"
    // (when "item" is there); returns it, or null when not seated or the push does not read.
    Player* UseItem(const Kestrum::NodeRef& data);

    // ---- State (the members the rules name) -------------------------------------------------

    // Server number; only decides IsServer.
    const std::int32_t ServerId;
    const bool IsServer;
    // Free bullets, used as a stack (last in, first out).
    std::vector<RozIzBullet*> bulletPool;
    // Bullets in flight, in firing order.
    std::vector<RozIzBullet*> activeBullets;
    // Normal fish, dead ones included.
    std::vector<RozIzObject*> allObjects;
    // The golden frog and the bomb fish.
    std::vector<RozIzObject*> allSpecialObjects;
    // Both kinds by ID; never two fish under one id.
    std::unordered_map<std::int32_t, RozIzObject*> objectMap;
    State WorldState = State::Waiting;
    // Reused by every shape test of this world.
    platform::collision::CollisionResult collider;
    // Seconds left in the current state (server).
    float waveLength;
    std::vector<PendingTask> Tasks;
    // Where revived fish enter: 0-7 on the left edge of the spawn area, 8-15 on the right.
    std::vector<Vector> RespawnPoints;
    TaskRunner TaskRun;
    // The room's starting blind and the room level indexing the blind and price tables.
    std::int64_t TableBlind = -1;
    std::int32_t TableBlindIndex = -1;
    // The visible screen, anchored at its lower corner.
    platform::collision::Polygon BoundingBox;
    // The screen grown by WorldBoxMargin on every side.
    platform::collision::Polygon WorldBoundingBox;
    // The next object id; bullets and fish share it.
    std::int32_t objIdCount = 0;
    // Revive queue (server).
    std::vector<RozIzObject*> deadFish;
    // Seconds until the next revival (server).
    float ReviveRateS = 3;
    // The wave in progress (server), one of waveLibrary's.
    IWave* currentWave = nullptr;
    // Server mode only: the waves to pick from, in pick order.
    std::vector<std::unique_ptr<IWave>> waveLibrary;
    // Scratch set of fish ids while a herd is formed (server).
    std::vector<std::int32_t> herdFish;

    // ---- Events (JSON payloads are new objects unless a fish's cached JSON) -------------------

    JsonEvent OnLeavePlayer;
    JsonEvent OnShoot;
    BulletHitCallback OnBulletHitClient;
    JsonEvent OnItemUse;
    JsonEvent OnLevelUp;
    JsonEvent OnUpdateObject;
    JsonEvent OnObjectTeleport;
    JsonEvent OnUpdateObjectSequence;
    JsonEvent OnUpdateCash;
    JsonEvent OnObjectDie;
    JsonEvent OnRemoveAllObject;
    JsonEvent OnNewState;
    TimeDiffCallback OnTimeDifferent;

private:
    // Step parts (GameRozIzStep.cpp, GameRozIzRevival.cpp).
    void ClientStep(float delta);
    void ServerStep(float delta);
    void StepPlayers(float delta);
    void StepState(float delta);
    void EndWave();
    void MoveFish(float delta, bool withSpecials);
    void StepBulletsAgainstNormalFish(float delta);
    void TestBulletsAgainstSpecialFish();
    static constexpr std::size_t NoHit = static_cast<std::size_t>(-1);
    // The index of the first fish of the list (taken into hitRange_) the bullet hits, or NoHit.
    [[nodiscard]] std::size_t FirstHit(const RozIzBullet& bullet, const std::vector<RozIzObject*>& fish,
                                       bool liveOnly) const;
    void HitNormalFish(RozIzObject& fish, RozIzBullet& bullet);
    void HitSpecialFish(RozIzObject& fish, RozIzBullet& bullet);
    void StepRevival(float delta);
    void ReviveHerd();
    // Rewards (GameRozIzShooting.cpp).
    void KillFish(RozIzObject& fish, const RozIzBullet& bullet);
    void PayGoldenFrog(RozIzObject& frog, const RozIzBullet& bullet, Player& player);
    // OnUpdateCash's payload with the player's balance and gains; Raise sends it, built only
    // when the event is set.
    [[nodiscard]] static Kestrum::NodeRef CashUpdateJson(const Player& player, std::int64_t value, CashSource source);
    void RaiseUpdateCash(const Player& player, std::int64_t value, CashSource source);
    // Snapshots (GameRozIzSnapshot.cpp).
    [[nodiscard]] Kestrum::NodeRef WriteSnapshot(bool withBullets);
    // One fish element of a snapshot into its list, fast-forwarded by catchUpS when set.
    void LoadFish(const Kestrum::NodeRef& element, bool special, std::optional<float> catchUpS);
    void LoadBullets(const Kestrum::NodeRef& bullets);
    void LoadPlayers(const Kestrum::NodeRef& players);
    // Drops the fish made last, which nothing refers to yet.
    void DiscardNewestFish();
    // The bullet walks' pre-test, taken anew for each walk.
    HitRange hitRange_;

    // A new fish of this world, owned by it and in no list yet.
    RozIzObject& CreateFish();
    // Puts a fish into its list and the map; false (and nothing added) when its id is taken.
    bool AddFish(RozIzObject& fish, bool special);
    // A fish made with the next object id.
    RozIzObject& CreateNumberedFish();
    void MakeBullets();
    void MakeRespawnPoints();
    // The seat of a record, or nothing for a number outside 0..3.
    [[nodiscard]] std::unique_ptr<Player>* SeatOf(std::int32_t posIndex);
    // A Waiting world with a newly seated player starts playing (server: with its fish).
    void StartPlayingIfWaiting();
    [[nodiscard]] static std::int32_t TakeTableId();

    static inline std::mutex idCountLock_;
    static inline std::int32_t idCount_ = 0;
};

} // namespace RozIz::Libs
