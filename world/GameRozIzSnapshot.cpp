// The world snapshot: writing it (server) and loading it, whole or as a wave's update.
#include "world/GameRozIz.hpp"

#include "messaging/json/JSONArray.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/JSONObject.hpp"
#include "world/Numeric.hpp"
#include "world/SnapshotReading.hpp"
#include "world/TimeUtil.hpp"

#include <cmath>

namespace RozIz::Libs {
namespace {

using detail::ArrayOf;
using detail::ReadNumber;

// LoadBullets and LoadPlayers skip array elements that fail this test, null included, before they
// take a pool bullet or build a Player.
[[nodiscard]] bool IsObject(const Kestrum::NodeRef& node) { return node.As<Kestrum::JSONObject>() != nullptr; }

// A bullet flies until its bounces are spent: one that stands still, crawls or is at no
// finite point would hold its pool place for good. Every shot flies at BulletSpeed.
[[nodiscard]] bool FliesLikeAShot(const RozIzBullet& bullet) {
    // Half the normal speed leaves room for rounding in the written velocity. Squares are
    // compared, which saves the root: with a BulletSpeed of 800 the limit is 400, and a velocity
    // of (300, 300) passes because 180000 is at least 160000.
    const float slowest = Config::BulletSpeed / 2;
    // A not-a-number speed fails the comparison, but an infinite one passes it, hence the separate
    // finite test on the squared length.
    return std::isfinite(bullet.Pos.X) && std::isfinite(bullet.Pos.Y) && bullet.V.SquareLength() >= slowest * slowest &&
           std::isfinite(bullet.V.SquareLength());
}

} // namespace

Kestrum::NodeRef GameRozIz::ToJson() { return WriteSnapshot(true); }

Kestrum::NodeRef GameRozIz::ToJsonExcludeBullets() { return WriteSnapshot(false); }

// Without bullets the "bullets" key is left out altogether rather than written as an empty array,
// and LoadBullets then has nothing to do.
Kestrum::NodeRef GameRozIz::WriteSnapshot(bool withBullets) {
    const auto fishArray = [](const std::vector<RozIzObject*>& fish) {
        auto array = std::make_shared<Kestrum::JSONArray>(static_cast<int>(fish.size()));
        for (RozIzObject* one : fish) {
            array->Add(one->ToJson());
        }
        return array;
    };
    auto json = Kestrum::JSONObject::Make();
    json->Add("objects", fishArray(allObjects));
    json->Add("sobjects", fishArray(allSpecialObjects));
    if (withBullets) {
        auto bullets = std::make_shared<Kestrum::JSONArray>(static_cast<int>(activeBullets.size()));
        for (const RozIzBullet* bullet : activeBullets) {
            bullets->Add(bullet->ToJson());
        }
        json->Add("bullets", bullets);
    }
    auto players = Kestrum::JSONArray::Make();
    for (const auto& player : players_) {
        // Empty seats hold null and are skipped, so a record's place in the array is not its seat;
        // the seat travels inside the record as posIndex.
        if (player != nullptr) {
            players->Add(player->ToJson());
        }
    }
    json->Add("players", players);
    // ParseJson subtracts this stamp from its estimate of the server's clock to learn how old the
    // snapshot is.
    json->Add("time", TimeUtil::TimeStamp());
    json->Add("wstate", static_cast<std::int32_t>(WorldState));
    json->Add("blind", TableBlind);
    json->Add("blindIndex", TableBlindIndex);
    return json;
}

void GameRozIz::getWorldStateOnChange(const Kestrum::NodeRef& result) {
    // In any other state the result is left untouched, so the receiver gets a full world only when
    // a new wave has been set up.
    if (WorldState == State::NewWave) {
        result->Add("world", ToJsonExcludeBullets());
    }
}

void GameRozIz::ParseJson(const Kestrum::NodeRef& data) {
    // A missing or unreadable stamp becomes 0, which switches the catch-up off further down.
    const std::int64_t time = ReadNumber<std::int64_t>(data, "time").value_or(0);
    TableBlind = ReadNumber<std::int64_t>(data, "blind").value_or(0);
    TableBlindIndex = ReadNumber<std::int32_t>(data, "blindIndex").value_or(0);
    id_ = ReadNumber<std::int32_t>(data, "id").value_or(0);
    const std::int32_t state = ReadNumber<std::int32_t>(data, "wstate").value_or(0);
    // The range is checked before the cast, so a number that names no state leaves WorldState as
    // it was.
    if (state >= static_cast<std::int32_t>(State::Waiting) && state <= static_cast<std::int32_t>(State::NewWave)) {
        WorldState = static_cast<State>(state);
    }
    // Seconds by the server's clock; wrapping keeps a bogus stamp defined.
    const std::int64_t serverNow = numeric::WrappingAdd(TimeUtil::TimeStamp(), TimeUtil::ClientServerTimeDifferentMs());
    // The stamps are subtracted as 64-bit milliseconds and only the difference becomes a float,
    // which could not hold a whole stamp exactly. A snapshot stamped 2500 ms before serverNow has
    // an age of 2.5.
    const float age = static_cast<float>(numeric::WrappingSub(serverNow, time)) / 1000;
    // A handler that returns true ends the load here: the blind, id and state fields are already
    // taken over, but no fish, bullets or players are.
    if (OnTimeDifferent && OnTimeDifferent(age)) {
        return;
    }
    // With no positive stamp the age would be the whole clock reading, so the fish stay where the
    // snapshot puts them.
    const std::optional<float> catchUp = time > 0 ? std::optional<float>(age) : std::nullopt;
    if (const auto objects = ArrayOf(data, "objects")) {
        for (const Kestrum::NodeRef& element : objects->List()) {
            // The size is tested before each element, so fish already in the world count towards
            // the cap while rejected elements do not.
            if (allObjects.size() >= MaxNormalFish) {
                break;
            }
            LoadFish(element, false, catchUp);
        }
    }
    if (const auto specials = ArrayOf(data, "sobjects")) {
        for (const Kestrum::NodeRef& element : specials->List()) {
            if (allSpecialObjects.size() >= MaxSpecialFish) {
                break;
            }
            LoadFish(element, true, catchUp);
        }
    }
    LoadBullets(data);
    LoadPlayers(data);
}

void GameRozIz::LoadFish(const Kestrum::NodeRef& element, bool special, std::optional<float> catchUpS) {
    // Never two fish under one id: the first one stays. Checked before any work, so a
    // snapshot listing one fish a million times costs a million look-ups.
    if (!detail::NamesKnownKind(element) || objectMap.contains(ReadNumber<std::int32_t>(element, "id").value_or(0))) {
        return;
    }
    // The new fish is owned from here on but stands in no world list until AddFish, the last step.
    RozIzObject& fish = CreateFish();
    // Before the catch-up, whose bound check depends on it.
    fish.isSpecial = special;
    try {
        fish.ParseJson(element);
    } catch (const Kestrum::JSONError&) {
        // The half-read fish was never passed to AddFish, so it can be dropped without taking it
        // out of the lists. The reference must not be used after this.
        DiscardNewestFish();
        return;
    }
    // Moves the fish on by the snapshot's age in small steps, so it enters the lists where it
    // should be by now.
    if (catchUpS.has_value()) {
        fish.AdvanceTime(*catchUpS, RozIzObject::CatchUpStepS);
    }
    AddFish(fish, special);
}

// Removes whatever stands last in ownedFish_, so it fits only while no other fish has been created
// since the one to discard.
void GameRozIz::DiscardNewestFish() { ownedFish_.pop_back(); }

void GameRozIz::LoadBullets(const Kestrum::NodeRef& data) {
    const auto bullets = ArrayOf(data, "bullets");
    if (bullets == nullptr) {
        return;
    }
    for (const Kestrum::NodeRef& element : bullets->List()) {
        if (!IsObject(element)) {
            continue;
        }
        // Bullets beyond the free pool are not loaded.
        RozIzBullet* bullet = obtainBullet();
        if (bullet == nullptr) {
            // With the pool empty no later element could get a bullet either, so the walk ends
            // instead of skipping one.
            return;
        }
        bool readable = true;
        try {
            bullet->ParseJson(element);
        } catch (const Kestrum::JSONError&) {
            readable = false;
        }
        // A bullet whose record failed to parse is not examined further. Either way it goes back
        // to the pool, where the next element can use it.
        if (!readable || !FliesLikeAShot(*bullet)) {
            freeBullet(*bullet);
        }
    }
}

void GameRozIz::LoadPlayers(const Kestrum::NodeRef& data) {
    const auto players = ArrayOf(data, "players");
    if (players == nullptr) {
        return;
    }
    // One record per seat at most.
    int taken = 0;
    for (const Kestrum::NodeRef& element : players->List()) {
        // Counts elements looked at, not players accepted: a malformed record uses up its turn,
        // and a very long array costs no more than Seats rounds.
        if (taken++ >= Seats) {
            return;
        }
        if (!IsObject(element)) {
            continue;
        }
        auto player = std::make_unique<Player>();
        try {
            player->ParseJson(element);
        } catch (const Kestrum::JSONError&) {
            // The half-read player is destroyed with its unique_ptr and never reaches a seat.
            continue;
        }
        RegisterPlayer(std::move(player));
    }
}

// Refreshes only fish and players the world already holds, matched by id and playerId. Unknown
// ones are skipped, nothing is created or removed, and bullets and world state are not read.
void GameRozIz::ParseUpdateJson(const Kestrum::NodeRef& data) {
    if (const auto objects = ArrayOf(data, "objects")) {
        for (const Kestrum::NodeRef& element : objects->List()) {
            const std::optional<std::int32_t> id = ReadNumber<std::int32_t>(element, "id");
            // A missing id matches no fish here, whereas LoadFish reads it as 0.
            RozIzObject* fish = id.has_value() ? getObj(*id) : nullptr;
            if (fish == nullptr || !detail::NamesKnownKind(element)) {
                continue;
            }
            try {
                fish->ParseJson(element);
            } catch (const Kestrum::JSONError&) {
                // Keeps what it read; the next update puts it right.
            }
        }
    }
    if (const auto players = ArrayOf(data, "players")) {
        for (const Kestrum::NodeRef& element : players->List()) {
            const std::optional<std::string> name = detail::TextOf(element, "playerId");
            Player* player = name.has_value() ? getPlayer(*name) : nullptr;
            if (player == nullptr) {
                continue;
            }
            // The record stays in the seat it holds, whatever the update says.
            const std::int32_t seat = player->PosIndex;
            try {
                player->ParseJson(element);
            } catch (const Kestrum::JSONError&) {
                // Keeps what it read.
            }
            // Runs after a failed parse too, since Player::ParseJson may have overwritten PosIndex
            // before a later member threw.
            player->PosIndex = seat;
        }
    }
}

} // namespace RozIz::Libs
