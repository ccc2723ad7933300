#pragma once

#include "messaging/json/JSONNode.hpp"
#include "messaging/json/ReadFailure.hpp"
#include "world/OrderedIntMap.hpp"
#include "world/Vector.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RozIz::Libs {

// The one process-wide game configuration of the client and of the world rules (a server
// in the same process shares it). Its values start from a built-in default text, parsed
// before main, and are overwritten key by key by every "config" the server sends; readers
// read the members at the time of use. Main thread only: nothing is locked.
//
// Values from the server are untrusted: the room arrays may have any length (read them
// through EntryAt or the look-ups, never by raw index), and the maps keyed by gun, fish
// kind or seat are reached through checked look-ups that fail safe.
class Config final {
public:
    // The fish kind ("t" of a fish). The names travel as JSON member names, spelled so.
    enum class FishType : std::int32_t {
        Basic = -1,
        Cuttle = 0,
        GoldFish = 1,
        LightenFish = 2,
        Mermaid = 3,
        Octopus = 4,
        PufferFish = 5,
        SeaFish = 6,
        Shark = 7,
        Stringray = 8,
        Turtle = 9,
        CaThanTai = 10,
        FlyingFish = 11,
        GoldenFrog = 12,
        SeaTurtle = 13,
        MerMan = 14,
        Phoenix = 15,
        MermaidBig = 16,
        MermaidSmall = 17,
        BombFish = 18,
        Fish19 = 19,
        Fish20 = 20,
        Fish21 = 21,
        Fish22 = 22,
        Fish23 = 23,
        Fish24 = 24,
        Fish25 = 25,
        All = 26,
    };
    // The gun and bullet kind ("type" of shots and bullets).
    enum class BulletType : std::int32_t {
        Basic = 0,
        Bullet1 = 1,
        Bullet2 = 2,
        Bullet3 = 3,
        Bullet4 = 4,
        Bullet5 = 5,
        Bullet6 = 6
    };
    // A fish's motion plan.
    enum class MoveType : std::int32_t {
        None = -1,
        Straight = 0,
        TurnLeft = 1,
        TurnRight = 2,
        Jump = 3,
        JumpLeft = 4,
        JumpRight = 5,
        All = 6
    };
    // A player's item.
    enum class PowerUp : std::int32_t {
        None = -1,
        FreeShot = 0,
        ClearStage = 1,
        Bonus25 = 2,
        FastShoot = 3,
        Auto = 4,
        Snipe = 5
    };
    // Why a player left a table ("reason").
    enum class QuitReason : std::int32_t { Unknown = -1, Normal = 0, TimeOut = 1, Kick = 2, Disconnect = 3 };

    // Fish kinds with a physical record: Basic to Fish25 (All has none).
    static constexpr int FishKinds = 27;
    static constexpr int BulletKinds = 7;
    static constexpr int Seats = 4;

    // The physical record of one fish kind: the unscaled size of its collision box and its
    // base health (HealthRate and HealthScale are kept for the server).
    class FishPhysicalInfo {
    public:
        float Width = 0;
        float Height = 0;
        float Health = 0;
        float HealthRate = 0;
        float HealthScale = 0;

        constexpr FishPhysicalInfo() = default;
        constexpr FishPhysicalInfo(float width, float height, float health, float healthRate, float healthScale)
            : Width(width), Height(height), Health(health), HealthRate(healthRate), HealthScale(healthScale) {}

        // {"Width", "Height", "Health", "HealthRate", "HealthScale"}, float nodes.
        [[nodiscard]] Kestrum::NodeRef ToJson() const;
        // Each field from its member with AsFloat; a missing member reads 0. Throws
        // Kestrum::JSONError for a value that is no number.
        void ParseJson(const Kestrum::NodeRef& data);
    };

    using BulletMap = std::array<std::int32_t, BulletKinds>;
    using FishTable = std::array<FishPhysicalInfo, FishKinds>;

    Config() = delete;

    // ---- Parsing and writing -------------------------------------------------------------

    // Applies every configuration key that `data` holds, in key order, and leaves the other
    // members alone; any node is accepted (a placeholder or a non-object holds no key). Then
    // raises OnConfigChange. Whole or not at all: a member of the wrong kind or a value that
    // does not convert gives the failure at that key, every member keeps the value it had
    // before the call, and no event is raised.
    [[nodiscard]] static std::optional<Kestrum::ReadFailure> ParseJson(const Kestrum::NodeRef& data);
    // A new object with all 110 keys in key order.
    [[nodiscard]] static Kestrum::NodeRef ToJson();
    [[nodiscard]] static std::string ToJsonString();
    // The built-in default configuration: all 110 keys with their default values.
    [[nodiscard]] static std::string_view DefaultText();
    // Back to the state at start: jackpot entries the defaults do not name are dropped, the
    // flags and the event cleared, then the built-in text parsed. Runs once before main.
    static void LoadDefaults();

    // ---- Checked look-ups (untrusted kinds and seats fail safe) ----------------------------

    [[nodiscard]] static bool IsKnown(BulletType type);
    // Basic to Fish25.
    [[nodiscard]] static bool IsKnown(FishType type);
    // The JSON member name of a kind; empty for a value outside the enumeration.
    [[nodiscard]] static std::string_view NameOf(BulletType type);
    [[nodiscard]] static std::string_view NameOf(FishType type);

    // Damage of one bullet of the type; 0 for an unknown type.
    [[nodiscard]] static std::int32_t TypeToPowerOf(BulletType type);
    // Base value of one bullet of the type; 0 for an unknown type.
    [[nodiscard]] static std::int32_t TypeToValueOf(BulletType type);
    // TypeToValue over the Bullet1 value, derived by ParseJson; 0 for an unknown type.
    [[nodiscard]] static std::int32_t TypeToJpCheckCountOf(BulletType type);
    // The long-lived record of a fish kind (updated in place by every parse, so the pointer
    // stays valid for the process); null for a kind without one (All, or a value outside the
    // enumeration).
    [[nodiscard]] static const FishPhysicalInfo* FindFishPhysicalInfo(FishType type);
    // Gun position of a seat 0..3 (long-lived, updated in place); null for any other seat.
    [[nodiscard]] static const Vector* FindPlayerPos(int seat);

    // The entry of a room array at `index`, or nothing when out of range.
    template <class T>
    [[nodiscard]] static std::optional<T> EntryAt(const std::vector<T>& table, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
            return std::nullopt;
        }
        return table[static_cast<std::size_t>(index)];
    }

    // ---- Table and player quantities -------------------------------------------------------

    // Value of one bullet in a room: TableBulletValueRate of the room (-1 takes the last
    // entry) times TypeToValue of the type, in 64 bits; 0 for a room outside the array or
    // an unknown type.
    [[nodiscard]] static std::int64_t GetBulletValue(int roomIndex, BulletType type);
    // TableStartingBlinds of the room (-1 takes the last entry); 0 outside the array.
    [[nodiscard]] static std::int64_t GetTableBlind(int roomIndex);
    // The room whose blind range holds the cash: -2 for a cash of 0, else the first i - 1
    // with blind[i - 1] < cash <= blind[i], else the last room (-1 with no blinds).
    [[nodiscard]] static std::int32_t GetTableBlindIndexForPlayer(std::int64_t startingCash);
    // A starting gun (a BulletType value) for an index.
    [[nodiscard]] static std::int32_t GetStartingBulletType(int index);
    // Experience needed to leave a level: ((a lv^3 + b lv^2) + c lv) + d in float, the
    // powers formed in wrapping 64-bit arithmetic, truncated (saturating) to a long.
    [[nodiscard]] static std::int64_t GetExpToNextLevel(std::int64_t level);
    // The minimum refund rate for a balance and a top-up total.
    [[nodiscard]] static float GetMinimumBankRate(std::int64_t currentCash, std::int64_t cardIn);

    // ---- Members without a key -------------------------------------------------------------

    // Raised at the end of every ParseJson that completes.
    static inline std::function<void()> OnConfigChange;
    // Maintenance: the world's step and shot honour it.
    static inline bool IsMaintain = false;
    // Set by the "play" reply when it carries "config"; never reset.
    static inline bool ConfigLoaded = false;

    // ---- The 110 configuration keys, in key order ------------------------------------------
    // Start values; the built-in text replaces them before main (the few that differ from
    // the defaults are never seen). Units: ms where the name says Ms, s where it says S or
    // DURATION, world units for sizes, positions and speeds (per s).

    static inline std::vector<std::int64_t> TableStartingBlinds{1, 1000, 10000, 100000};
    static inline std::vector<std::int32_t> TableBulletValueRate{1, 1, 10, 100};
    static inline std::vector<std::int64_t> TableRequireCardIn{0, 0, 10000, 20000};
    static inline std::int32_t NumberOfAccountPerDevice = 5;
    static inline std::int32_t NumberOfAccountPerDay = 3;
    static inline std::int32_t RequestSampleRateMs = 2000;
    static inline float MaxRequestPerSecond = 20;
    static inline std::int32_t LogShooting = 1;
    static inline std::int32_t MinTimeBetweenShooting = 125;
    static inline std::int32_t TimeBetweenVideoAdsMs0 = 10000;
    static inline std::int32_t TimeBetweenVideoAdsMs1 = 10000;
    static inline std::int32_t VideoAdsRewardCount0 = 3;
    static inline std::int32_t VideoAdsRewardCount1 = 5;
    static inline std::int32_t VideoAdsRewardType0 = 50;
    static inline std::int32_t VideoAdsRewardType1 = 10;
    static inline std::int32_t KickDuplicateUsers = 1;
    static inline std::int32_t HideFishHp = 1;
    static inline float PowerUpIntervalS = 300;
    static inline float PowerUpMinPlayTimeS = 120;
    static inline float PowerUpDurationS = 15;
    static inline std::int32_t BombRate = 0;
    static inline std::int32_t BonusRate = 45;
    static inline float FastFireCoolDownS = 1;
    static inline float FastFireRate = 2;
    static inline float FastFireDuration = 10;
    static inline std::int32_t FastFireCost = 20;
    static inline float SnipeCoolDownS = 1;
    static inline float SnipeDurationS = 10;
    static inline std::int32_t SnipeCost = 20;
    static inline float FeeRate = 0.02F;
    static inline float BombThreshold = 5000;
    static inline float JackpotInitial = 2500;
    static inline float JackpotRate = 0.03F;
    static inline float FIRE_RATE = 4;
    static inline float TURN_TIME = 0.25F;
    static inline float MIN_SPEED_2 = 0.01F;
    static inline float MAX_JUMP_SPEED = 150;
    static inline float MAX_JUMP_SPEED_2 = 22500;
    static inline float MAX_SHADOW_SPEED_2 = 25600;
    static inline float TELEPORT_SHADOW_SPEED_2 = 250000;
    static inline float JUMP_ACCELERATION_OCTOPUS = 150;
    static inline float JUMP_DECCELERATION_OCTOPUS = 150;
    static inline float JUMP_ACCELERATION_CUTTLE = 150;
    static inline float JUMP_DECCELERATION_CUTTLE = 150;
    static inline float JUMP_ACCELERATION_SEA_TURTLE = 150;
    static inline float JUMP_DECCELERATION_SEA_TURTLE = 150;
    static inline float MIN_SPEED = 40;
    static inline float MAX_VARY_SPEED = 80;
    // 3.14 / 180, not pi / 180.
    static inline float TURN_ANGLE_RAD = 0.017444445F;
    static inline float JUMP_TURN_ANGLE_RAD = 0.017444445F;
    static inline std::int32_t MAX_BOUND_TIME = 4;
    static inline float BulletSpeed = 1400;
    static inline float BulletRadius = 22;
    static inline float MaxIdleTimeS = 120;
    // Coefficients of the experience curve.
    static inline float a = 8;
    static inline float b = 32;
    static inline float c = 1024;
    static inline float d = 2048;
    static inline float MinScale = 1;
    static inline float MaxScale = 1.05F;
    static inline float MaxFillScale = 1.2F;
    static inline float NUMBER_OF_BULLETS = 100;
    static inline float NUMBER_OF_OBJECTS = 60;
    static inline float PLAYING_WAVE_DURATION = 600;
    static inline float NEW_WAVE_MAX_TIME = 120;
    static inline float SOLO_DURATION = 120;
    static inline float WAITING_WAVE_DURATION = 30;
    static inline float GUN_LENGTH = 120;
    static inline std::vector<float> GOLDEN_FROG_WIN_RATE{1, 5, 12, 16, 10};
    static inline std::vector<float> GOLDEN_FROG_WIN_MULTIPLE{5, 4, 3, 2, 0.5F};
    static inline float ScreenW = 1280;
    static inline float ScreenH = 720;
    static inline float ScreenX = -640;
    static inline float ScreenY = -360;
    static inline float WorldW = 2400;
    static inline float WorldH = 1700;
    static inline float WorldX = -1200;
    static inline float WorldY = -850;
    static inline float OutWorldW = 5000;
    static inline float OutWorldH = 4000;
    static inline float OutWorldX = -2500;
    static inline float OutWorldY = -2000;
    static inline float SpawnW = 2000;
    static inline float SpawnH = 1600;
    static inline float SpawnX = -1000;
    static inline float SpawnY = -800;
    static inline std::int32_t SERVER_UPDATE_LOOP_MS = 17;
    static inline float CLIENT_UPDATE_S = 0.033F;
    // playerPos, TypeToPower, TypeToValue and FishPhysicalData: private below.
    static inline OrderedIntMap FakeJpMinTimeMS{{11, 300000},  {12, 300000},  {13, 300000},  {14, 300000},
                                                {21, 600000},  {22, 600000},  {23, 600000},  {24, 600000},
                                                {31, 3600000}, {32, 3600000}, {33, 3600000}, {34, 3600000}};
    static inline OrderedIntMap FakeJpMaxTimeMS{{11, 1800000},  {12, 1800000},  {13, 1800000},  {14, 1800000},
                                                {21, 3600000},  {22, 3600000},  {23, 3600000},  {24, 3600000},
                                                {31, 21600000}, {32, 21600000}, {33, 21600000}, {34, 21600000}};
    static inline OrderedIntMap MinAddFakeJp{{11, 100}, {12, 100}, {13, 100}, {14, 100}, {21, 300}, {22, 300},
                                             {23, 300}, {24, 300}, {31, 200}, {32, 200}, {33, 200}, {34, 200}};
    static inline OrderedIntMap MaxAddFakeJp{{11, 500},  {12, 500},  {13, 500},  {14, 500},  {21, 1500}, {22, 1500},
                                             {23, 1500}, {24, 1500}, {31, 1000}, {32, 1000}, {33, 1000}, {34, 1000}};
    static inline float SoloFee = 0.05F;
    static inline std::int32_t SoloSnipe = 3;
    static inline std::int32_t SoloFastFire = 3;
    static inline std::int32_t SoloBomb = 3;
    static inline std::int32_t SoloItemBombDamage = 300;
    static inline std::vector<std::int32_t> TableSoloCashIn{1, 500, 5000, 50000};
    static inline std::vector<std::int32_t> TableSoloVirtualCash{1, 5000, 50000, 500000};
    // Read from and written as the int 1 (on) or anything else (off).
    static inline bool UserCardInOnOff = true;
    static inline std::int32_t UserHighCash = 20000;
    static inline std::int32_t UserMidCash = 10000;
    static inline std::int32_t UserCardInHighCash = 20000;
    static inline std::int32_t UserCardInMidCash = 10000;
    static inline std::vector<float> MinimumRefundUserBankRate{1.3F, 1.2F, 1.1F};
    static inline std::vector<float> MinimumRefundUserCardInBankRate{1.2F, 1.1F, 1};

private:
    friend class ConfigKeys;

    static inline std::array<Vector, Seats> playerPos{Vector(-320, -320), Vector(320, -320), Vector(320, 320),
                                                      Vector(-320, 320)};
    static inline BulletMap TypeToPower{1, 100, 100, 100, 100, 100, 100};
    static inline BulletMap TypeToValue{0, 10, 20, 50, 100, 200, 500};
    static inline BulletMap TypeToJpCheckCount{0, 1, 2, 5, 10, 20, 50};
    static FishTable FishPhysicalData;
};

// Every start record; the built-in text gives each kind its own.
inline Config::FishTable Config::FishPhysicalData = [] {
    FishTable table;
    table.fill(FishPhysicalInfo(100, 420, 0, 1.03F, 0.4F));
    return table;
}();

namespace detail {
// The built-in defaults are in force before main. Every file that sees Config refers to
// this, which keeps the start in any program that reads a member, and it is initialised
// after the members above, which every such file defines first.
inline const bool configStarted = (Config::LoadDefaults(), true);
} // namespace detail

} // namespace RozIz::Libs
