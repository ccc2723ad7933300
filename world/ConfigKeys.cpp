/*
 * Moves the configuration between JSON and Config's static members, driven by one table that pairs
 * each key name with a typed pointer to its storage. Parse and Write both walk that table, and
 * std::visit picks the ReadField, Restorer or WriteField overload that fits the pointer type.
 * Parse writes straight into the live members, so it stores a restorer for each field before
 * reading it and runs the stored ones when a read throws a JSONError. ReadField overloads may
 * therefore leave a field half written when they throw. A new kind of field needs an alternative
 * in Field and all three overloads, except where a template already covers it.
 */
#include "world/ConfigKeys.hpp"

#include "messaging/json/JSON.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "messaging/json/NumberText.hpp"
#include "world/Config.hpp"
#include "world/Numeric.hpp"

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <variant>

namespace RozIz::Libs {
namespace {

using Kestrum::NodeRef;
using BulletType = Config::BulletType;
using FishType = Config::FishType;

// What a key holds decides how it is read and written. Two kinds share a C++ type with
// another and are told apart by a wrapper.
struct FloatList { // emptied and refilled in place; written as float nodes
    // Wrapping the pointer makes it a separate variant alternative, so it gets its own overloads
    // instead of those for a plain vector of floats.
    std::vector<float>* list;
};
struct BulletValues { // TypeToValue: parsing it also derives the jackpot check counts
    Config::BulletMap* values;
    Config::BulletMap* jpCheckCounts;
};
using Field = std::variant<std::int32_t*, float*, bool*, std::vector<std::int64_t>*, std::vector<std::int32_t>*,
                           std::vector<float>*, FloatList, std::array<Vector, Config::Seats>*, Config::BulletMap*,
                           BulletValues, Config::FishTable*, OrderedIntMap*>;

// ---- Reading -------------------------------------------------------------------------------

[[nodiscard]] const std::vector<NodeRef>& RequireArray(const NodeRef& member) {
    // The returned reference points into the array node, so the caller must keep `member` alive
    // while using the items.
    const auto array = member.As<Kestrum::JSONArray>();
    if (array == nullptr) {
        throw Kestrum::JSONError("not an array");
    }
    return array->List();
}

[[nodiscard]] NodeRef RequireObject(const NodeRef& member) {
    if (member.As<Kestrum::JSONObject>() == nullptr) {
        throw Kestrum::JSONError("not an object");
    }
    return member;
}

// Turns a member name such as "11" into an int key. The text is read as 64 bits first, so
// "2147483648" parses but is then refused by the 32-bit range test instead of wrapping to a
// negative key.
[[nodiscard]] std::int32_t ParseMapKey(const std::string& name) {
    const auto parsed = Kestrum::NumberText::ParseInt64(name);
    if (parsed.status == Kestrum::NumberText::ParseStatus::Format) {
        throw Kestrum::JSONFormatError("map key is not a decimal integer: " + name);
    }
    if (parsed.status == Kestrum::NumberText::ParseStatus::Overflow ||
        parsed.value < std::numeric_limits<std::int32_t>::min() ||
        parsed.value > std::numeric_limits<std::int32_t>::max()) {
        throw Kestrum::JSONOverflowError("map key out of range: " + name);
    }
    return static_cast<std::int32_t>(parsed.value);
}

// The element type picks the conversion at compile time: TableStartingBlinds reads 64-bit items,
// TableBulletValueRate 32-bit ones. Every other type falls into the float branch, so a list of a
// new integer type needs a branch of its own.
template <class T>
[[nodiscard]] T ReadItem(const NodeRef& item) {
    if constexpr (std::is_same_v<T, std::int64_t>) {
        return item->AsLong();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return item->AsInt();
    } else {
        return item->AsFloat();
    }
}

// The conversion runs before the assignment, so a throw leaves the value untouched.
void ReadField(const NodeRef& member, std::int32_t* value) { *value = member->AsInt(); }
void ReadField(const NodeRef& member, float* value) { *value = member->AsFloat(); }
void ReadField(const NodeRef& member, bool* value) { *value = member->AsInt() == 1; }

// A new array of the received length replaces the old one.
template <class T>
void ReadField(const NodeRef& member, std::vector<T>* values) {
    const auto& items = RequireArray(member);
    // Items are collected aside, so the member keeps its old list until the last one has
    // converted. An empty array gives an empty list.
    std::vector<T> received;
    received.reserve(items.size());
    for (const NodeRef& item : items) {
        received.push_back(ReadItem<T>(item));
    }
    *values = std::move(received);
}

void ReadField(const NodeRef& member, FloatList target) {
    // The old items go before the member is even known to be an array. A throw here or at a later
    // item leaves the list empty or partly filled, and only the copy saved by Parse brings it
    // back.
    target.list->clear();
    for (const NodeRef& item : RequireArray(member)) {
        target.list->push_back(item->AsFloat());
    }
}

// Fewer items leave the later seats as they are; extra items are ignored.
void ReadField(const NodeRef& member, std::array<Vector, Config::Seats>* positions) {
    const auto& items = RequireArray(member);
    // With two items, seats 0 and 1 change while 2 and 3 keep their positions. Items past the last
    // seat are not looked at, so their kind does not matter.
    for (std::size_t i = 0; i < items.size() && i < positions->size(); ++i) {
        (*positions)[i].ParseJson(RequireObject(items[i]));
    }
}

// Every type is read, present or not: a missing name sets its entry to 0.
void ReadField(const NodeRef& member, Config::BulletMap* map) {
    const NodeRef object = RequireObject(member);
    // The index is the enum value itself, as BulletType starts at 0. An object holding only
    // "Bullet1" therefore sets the other six entries to 0.
    for (std::size_t i = 0; i < map->size(); ++i) {
        (*map)[i] = object[Config::NameOf(static_cast<BulletType>(i))]->AsInt();
    }
}

void ReadField(const NodeRef& member, BulletValues target) {
    // The values must be in place first, because the counts below are computed from them.
    ReadField(member, target.values);
    const auto slot = [](BulletType type) { return static_cast<std::size_t>(type); };
    // Bullet1 is the unit of the counts, so its own count is fixed at 1. With Bullet1 worth 10, a
    // Bullet3 worth 50 gets 5 and a Bullet6 worth 500 gets 50.
    const std::int32_t unit = (*target.values)[slot(BulletType::Bullet1)];
    (*target.jpCheckCounts)[slot(BulletType::Bullet1)] = 1;
    // Basic is left out, so its count stays as LoadDefaults set it. The last step makes the value
    // 7, which the enum's fixed underlying type can hold, and that ends the loop.
    for (auto type = BulletType::Bullet2; type <= BulletType::Bullet6;
         type = static_cast<BulletType>(static_cast<int>(type) + 1)) {
        (*target.jpCheckCounts)[slot(type)] = numeric::DivideOrZero((*target.values)[slot(type)], unit);
    }
}

// Every kind is read, present or not: a missing kind or field sets the value to 0.
void ReadField(const NodeRef& member, Config::FishTable* table) {
    const NodeRef object = RequireObject(member);
    // Index i holds kind i - 1, the reverse of the shift in Config.cpp: 0 is Basic and 26 is
    // Fish25.
    for (std::size_t i = 0; i < table->size(); ++i) {
        (*table)[i].ParseJson(object[Config::NameOf(static_cast<FishType>(static_cast<int>(i) - 1))]);
    }
}

// Entries are added or replaced, never removed; new keys past the map's cap are ignored.
void ReadField(const NodeRef& member, OrderedIntMap* map) {
    const auto object = RequireObject(member).As<Kestrum::JSONObject>();
    // Entries go in one at a time, so a bad name or value halfway leaves the earlier ones set
    // until Parse restores the map. An empty object changes nothing.
    for (const auto& [name, value] : object->Dict()) {
        map->Set(ParseMapKey(name), value->AsInt());
    }
}

// ---- Undoing ---------------------------------------------------------------------------------

// What puts a field back as it was before a parse touched it.
using Undo = std::function<void()>;

template <class T>
[[nodiscard]] Undo Restorer(T* value) {
    // The whole value is copied now and assigned back later into the same object, so pointers and
    // references to the member itself stay valid.
    return [value, saved = *value] { *value = saved; };
}

// Saves the list behind the wrapper; copying the wrapper alone would save just the pointer.
[[nodiscard]] Undo Restorer(FloatList target) { return Restorer(target.list); }

// Reading TypeToValue writes two arrays, so both are saved. Otherwise a failure at a later key
// would leave new check counts beside the old values.
[[nodiscard]] Undo Restorer(BulletValues target) {
    return [restoreValues = Restorer(target.values), restoreCounts = Restorer(target.jpCheckCounts)] {
        restoreValues();
        restoreCounts();
    };
}

// ---- Writing -------------------------------------------------------------------------------

[[nodiscard]] NodeRef WriteField(const std::int32_t* value) { return *value; }
[[nodiscard]] NodeRef WriteField(const float* value) { return *value; }
[[nodiscard]] NodeRef WriteField(const bool* value) { return std::int32_t{*value ? 1 : 0}; }

// Items built from each element's decimal text, typed anew by the node model.
template <class T>
[[nodiscard]] NodeRef WriteField(const std::vector<T>* values) {
    return Kestrum::JSON::ListToJson(*values);
}

// Only the two GOLDEN_FROG rows arrive here. A bare pointer to a float vector selects the template
// above.
[[nodiscard]] NodeRef WriteField(FloatList source) { return Kestrum::JSON::ListFloatToJson(*source.list); }

[[nodiscard]] NodeRef WriteField(const std::array<Vector, Config::Seats>* positions) {
    auto array = Kestrum::JSONArray::Make();
    for (const Vector& position : *positions) {
        array->Add(position.ToJson());
    }
    return array;
}

[[nodiscard]] NodeRef WriteField(const Config::BulletMap* map) {
    auto object = Kestrum::JSONObject::Make();
    for (std::size_t i = 0; i < map->size(); ++i) {
        // NameOf supplies the names for writing and reading alike, so what is written here is
        // found again by ReadField.
        object->Add(std::string(Config::NameOf(static_cast<BulletType>(i))), (*map)[i]);
    }
    return object;
}

// The check counts are not written, since reading the values derives them again.
[[nodiscard]] NodeRef WriteField(BulletValues source) { return WriteField(source.values); }

[[nodiscard]] NodeRef WriteField(const Config::FishTable* table) {
    auto object = Kestrum::JSONObject::Make();
    for (std::size_t i = 0; i < table->size(); ++i) {
        object->Add(std::string(Config::NameOf(static_cast<FishType>(static_cast<int>(i) - 1))), (*table)[i].ToJson());
    }
    return object;
}

[[nodiscard]] NodeRef WriteField(const OrderedIntMap* map) {
    auto object = Kestrum::JSONObject::Make();
    // Keys become decimal text, 11 giving "11", which ParseMapKey turns back into the number.
    for (const auto& [key, value] : map->Entries()) {
        object->Add(std::to_string(key), value);
    }
    return object;
}

} // namespace

// Holds only the address of the storage, never a value, so one table serves every read and write.
struct ConfigKeys::Key {
    std::string_view name;
    Field field;
};

// The keys in the order of parsing and writing; each member's name is its JSON name.
std::span<const ConfigKeys::Key> ConfigKeys::Table() {
// The JSON name is the member's own spelling, so renaming a Config member also renames its key in
// messages, and the built-in text must follow. The private members can be named here because
// ConfigKeys is a friend of Config.
#define KEY(member) \
    Key { #member, &Config::member }
    // Built on the first call, which comes from LoadDefaults before main; a table at namespace
    // scope might not be initialised by then. Count must match the rows: one too many does not
    // compile, while one too few leaves an entry with an empty name and a null pointer.
    static const std::array<Key, Count> keys{
        KEY(TableStartingBlinds),
        KEY(TableBulletValueRate),
        KEY(TableRequireCardIn),
        KEY(NumberOfAccountPerDevice),
        KEY(NumberOfAccountPerDay),
        KEY(RequestSampleRateMs),
        KEY(MaxRequestPerSecond),
        KEY(LogShooting),
        KEY(MinTimeBetweenShooting),
        KEY(TimeBetweenVideoAdsMs0),
        KEY(TimeBetweenVideoAdsMs1),
        KEY(VideoAdsRewardCount0),
        KEY(VideoAdsRewardCount1),
        KEY(VideoAdsRewardType0),
        KEY(VideoAdsRewardType1),
        KEY(KickDuplicateUsers),
        KEY(HideFishHp),
        KEY(PowerUpIntervalS),
        KEY(PowerUpMinPlayTimeS),
        KEY(PowerUpDurationS),
        KEY(BombRate),
        KEY(BonusRate),
        KEY(FastFireCoolDownS),
        KEY(FastFireRate),
        KEY(FastFireDuration),
        KEY(FastFireCost),
        KEY(SnipeCoolDownS),
        KEY(SnipeDurationS),
        KEY(SnipeCost),
        KEY(FeeRate),
        KEY(BombThreshold),
        KEY(JackpotInitial),
        KEY(JackpotRate),
        KEY(FIRE_RATE),
        KEY(TURN_TIME),
        KEY(MIN_SPEED_2),
        KEY(MAX_JUMP_SPEED),
        KEY(MAX_JUMP_SPEED_2),
        KEY(MAX_SHADOW_SPEED_2),
        KEY(TELEPORT_SHADOW_SPEED_2),
        KEY(JUMP_ACCELERATION_OCTOPUS),
        KEY(JUMP_DECCELERATION_OCTOPUS),
        KEY(JUMP_ACCELERATION_CUTTLE),
        KEY(JUMP_DECCELERATION_CUTTLE),
        KEY(JUMP_ACCELERATION_SEA_TURTLE),
        KEY(JUMP_DECCELERATION_SEA_TURTLE),
        KEY(MIN_SPEED),
        KEY(MAX_VARY_SPEED),
        KEY(TURN_ANGLE_RAD),
        KEY(JUMP_TURN_ANGLE_RAD),
        KEY(MAX_BOUND_TIME),
        KEY(BulletSpeed),
        KEY(BulletRadius),
        KEY(MaxIdleTimeS),
        KEY(a),
        KEY(b),
        KEY(c),
        KEY(d),
        KEY(MinScale),
        KEY(MaxScale),
        KEY(MaxFillScale),
        KEY(NUMBER_OF_BULLETS),
        KEY(NUMBER_OF_OBJECTS),
        KEY(PLAYING_WAVE_DURATION),
        KEY(NEW_WAVE_MAX_TIME),
        KEY(SOLO_DURATION),
        KEY(WAITING_WAVE_DURATION),
        KEY(GUN_LENGTH),
        Key{"GOLDEN_FROG_WIN_RATE", FloatList{&Config::GOLDEN_FROG_WIN_RATE}},
        Key{"GOLDEN_FROG_WIN_MULTIPLE", FloatList{&Config::GOLDEN_FROG_WIN_MULTIPLE}},
        KEY(ScreenW),
        KEY(ScreenH),
        KEY(ScreenX),
        KEY(ScreenY),
        KEY(WorldW),
        KEY(WorldH),
        KEY(WorldX),
        KEY(WorldY),
        KEY(OutWorldW),
        KEY(OutWorldH),
        KEY(OutWorldX),
        KEY(OutWorldY),
        KEY(SpawnW),
        KEY(SpawnH),
        KEY(SpawnX),
        KEY(SpawnY),
        KEY(SERVER_UPDATE_LOOP_MS),
        KEY(CLIENT_UPDATE_S),
        KEY(playerPos),
        KEY(TypeToPower),
        Key{"TypeToValue", BulletValues{&Config::TypeToValue, &Config::TypeToJpCheckCount}},
        KEY(FishPhysicalData),
        KEY(FakeJpMinTimeMS),
        KEY(FakeJpMaxTimeMS),
        KEY(MinAddFakeJp),
        KEY(MaxAddFakeJp),
        KEY(SoloFee),
        KEY(SoloSnipe),
        KEY(SoloFastFire),
        KEY(SoloBomb),
        KEY(SoloItemBombDamage),
        KEY(TableSoloCashIn),
        KEY(TableSoloVirtualCash),
        KEY(UserCardInOnOff),
        KEY(UserHighCash),
        KEY(UserMidCash),
        KEY(UserCardInHighCash),
        KEY(UserCardInMidCash),
        KEY(MinimumRefundUserBankRate),
        KEY(MinimumRefundUserCardInBankRate),
    };
#undef KEY
    return keys;
}

std::optional<Kestrum::ReadFailure> ConfigKeys::Parse(const NodeRef& data) {
    // Keys are read straight into the members, which readers elsewhere keep references to;
    // each field is saved before it is touched, so a failure can put every one back.
    std::vector<Undo> undo;
    // The loop follows the table and not the received object, so names the table does not list are
    // ignored and the order of members in the message has no effect.
    for (const Key& key : Table()) {
        if (!data->HasKey(key.name)) {
            continue;
        }
        const NodeRef member = data[key.name];
        try {
            std::visit(
                [&member, &undo](auto field) {
                    // Must come before the read, so that the field which fails is itself among
                    // those restored.
                    undo.push_back(Restorer(field));
                    ReadField(member, field);
                },
                key.field);
        } catch (const Kestrum::JSONError& error) {
            // If the third key present fails, three restorers run, newest first: the half-read
            // field, then the two that had been read completely.
            for (auto restore = undo.rbegin(); restore != undo.rend(); ++restore) {
                (*restore)();
            }
            // Names the key that stopped the parse; keys after it were never tried.
            return Kestrum::ReadFailure{std::string(key.name), error.what()};
        }
    }
    return std::nullopt;
}

NodeRef ConfigKeys::Write() {
    auto object = Kestrum::JSONObject::Make();
    for (const Key& key : Table()) {
        // Each name is added in table order, and the stored pointer type selects the writer, so a
        // row needs no code of its own here.
        object->Add(std::string(key.name), std::visit([](auto field) { return WriteField(field); }, key.field));
    }
    return object;
}

} // namespace RozIz::Libs
