/*
 * Builds message trees for the benchmark: small builders make one fish, bullet or player each, and
 * the public functions gather such parts and wrap them in an envelope of data, route and message
 * id. The snapshot's builders draw from a single seeded generator passed by reference, so the
 * order of the calls decides the values: adding or moving one draw changes all that follow. The
 * two small envelopes use constants only. The standard leaves the distributions' algorithms open,
 * so the drawn values may differ between standard libraries.
 */
#include "TableSnapshot.hpp"

#include <random>
#include <string>

namespace codecbench {
namespace {

using Kestrum::JSONArray;
using Kestrum::JSONObject;
using Kestrum::NodeRef;

// The upper bound is excluded here, while Whole below includes both of its bounds.
float Real(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}
std::int32_t Whole(std::mt19937& random, std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random);
}

// prefix + number, built by appending (GCC 12 warns wrongly on operator+ of such temporaries).
std::string Named(const char* prefix, std::int32_t number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

NodeRef Fish(std::mt19937& random, std::int32_t id) {
    auto fish = JSONObject::Make();
    fish->Add("id", id);
    for (const char* key : {"px", "py", "vx", "vy", "ax", "ay"}) {
        fish->Add(key, Real(random, -800, 800));
    }
    // True for about one fish in ten, when the draw from 0 to 9 gives 0.
    fish->Add("s", Whole(random, 0, 9) == 0);
    fish->Add("h", Real(random, 0, 100));
    // A round multiple of 1000 between 2000 and 300000, widened to 64 bits before the
    // multiplication so that the node gets a 64-bit value.
    fish->Add("V", std::int64_t{Whole(random, 2, 300)} * 1000);
    fish->Add("m", Whole(random, 0, 6));
    fish->Add("n", Whole(random, 0, 6));
    fish->Add("M", Whole(random, 0, 20));
    for (const char* key : {"tu", "ts", "nv", "nr", "ns", "w", "H", "dx", "dy", "tt"}) {
        fish->Add(key, Real(random, -3, 3));
    }
    fish->Add("nc", Whole(random, 0, 20));
    fish->Add("t", Whole(random, 1, 25));
    return fish;
}

NodeRef Vector(std::mt19937& random) {
    auto vector = JSONObject::Make();
    vector->Add("x", Real(random, -800, 800));
    vector->Add("y", Real(random, -450, 450));
    return vector;
}

// The positions and velocities are nested objects, whereas a fish keeps its own as flat number
// keys, so the snapshot exercises both shapes.
NodeRef Bullet(std::mt19937& random, std::int32_t id) {
    auto bullet = JSONObject::Make();
    bullet->Add("id", id);
    bullet->Add("pos", Vector(random));
    bullet->Add("v", Vector(random));
    // The range 1000 to 1003 matches the ids Player gives to seats 0 to 3, so each bullet belongs
    // to a seated player.
    bullet->Add("playerId", Named("p", Whole(random, 1000, 1003)));
    bullet->Add("type", Whole(random, 0, 4));
    bullet->Add("r", Real(random, 10, 30));
    return bullet;
}

// Ids and names follow from the seat, so seat 2 is "p1002" with the number 100232; only cash,
// level and experience are drawn.
NodeRef Player(std::mt19937& random, std::int32_t seat) {
    auto player = JSONObject::Make();
    player->Add("id", std::int64_t{100230} + seat);
    player->Add("playerId", Named("p", 1000 + seat));
    player->Add("nickname", Named("Cá Mập ", seat));
    player->Add("avatar", Named("avatar_", seat));
    player->Add("posIndex", seat);
    player->Add("cash", std::int64_t{Whole(random, 0, 50000000)});
    player->Add("level", Whole(random, 1, 60));
    player->Add("exp", std::int64_t{Whole(random, 0, 900000)});
    player->Add("cashGain", std::int64_t{0});
    player->Add("expGain", std::int64_t{0});
    player->Add("rfire", std::int64_t{0});
    player->Add("snipe", std::int64_t{0});
    return player;
}

} // namespace

// Fish get the ids 5000 to 5099 and bullets 0 to 49, so the two ranges do not overlap.
NodeRef TableSnapshot() {
    std::mt19937 random(2108);
    auto objects = JSONArray::Make();
    for (std::int32_t id = 0; id < 100; ++id) {
        objects->Add(Fish(random, 5000 + id));
    }
    auto bullets = JSONArray::Make();
    for (std::int32_t id = 0; id < 50; ++id) {
        bullets->Add(Bullet(random, id));
    }
    auto players = JSONArray::Make();
    for (std::int32_t seat = 0; seat < 4; ++seat) {
        players->Add(Player(random, seat));
    }
    auto world = JSONObject::Make();
    world->Add("objects", objects);
    // The key is written even though the list is empty, so the codec also meets an empty array.
    world->Add("sobjects", JSONArray::Make());
    world->Add("bullets", bullets);
    world->Add("players", players);
    // A constant rather than the current time, which keeps the message the same from run to run;
    // it does not fit in 32 bits.
    world->Add("time", std::int64_t{1766743593123});
    world->Add("wstate", 1);
    world->Add("blind", std::int64_t{1000});
    world->Add("blindIndex", 0);
    world->Add("id", 17);

    auto data = JSONObject::Make();
    data->Add("ok", true);
    data->Add("world", world);
    auto envelope = JSONObject::Make();
    envelope->Add("data", data);
    envelope->Add("route", "state");
    envelope->Add("msgId", 42);
    return envelope;
}

NodeRef ShootEnvelope() {
    auto shot = JSONObject::Make();
    shot->Add("rad", 1.2345F);
    shot->Add("type", 2);
    shot->Add("target", -1);
    auto envelope = JSONObject::Make();
    envelope->Add("data", shot);
    envelope->Add("route", "shoot");
    envelope->Add("msgId", 0);
    return envelope;
}

NodeRef ChatEnvelope() {
    auto chat = JSONObject::Make();
    chat->Add("msg", "vui!");
    auto envelope = JSONObject::Make();
    envelope->Add("data", chat);
    envelope->Add("route", "chat");
    envelope->Add("msgId", 12);
    return envelope;
}

} // namespace codecbench
