/*
 * Keeps the jackpot counters in one flat array, addressed by room and gun, both counted from 1.
 * IndexOf and At check nothing, so each public method that takes a room and gun tests InRange
 * first. Add and Take raise version_ on every success, even when the value ends up the same, as
 * with an amount of 0.
 */
#include "server/lobby/JackpotBook.hpp"

#include "messaging/json/JSONObject.hpp"
#include "world/Config.hpp"

#include <limits>
#include <string>

namespace server::lobby {

using RozIz::Libs::Config;

namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

// Room 1 gun 1 is index 0, room 2 gun 3 is 1 * 4 + 2 = 6, room 3 gun 4 is 11, the last.
[[nodiscard]] std::size_t IndexOf(int room, int gun) {
    return static_cast<std::size_t>((room - 1) * JackpotBook::Guns + (gun - 1));
}

} // namespace

JackpotBook::JackpotBook() {
    for (int room = 1; room <= Rooms; ++room) {
        for (int gun = 1; gun <= Guns; ++gun) {
            At(room, gun) = StartValue(room, gun);
        }
    }
}

bool JackpotBook::InRange(int room, int gun) { return room >= 1 && room <= Rooms && gun >= 1 && gun <= Guns; }

std::int64_t& JackpotBook::At(int room, int gun) { return values_[IndexOf(room, gun)]; }

std::int64_t JackpotBook::StartValue(int room, int gun) {
    if (!InRange(room, gun)) {
        return 0;
    }
    // The configuration comes from a file or a server: keep a NaN or a huge product in range.
    const double start = static_cast<double>(Config::JackpotInitial) *
                         static_cast<double>(Config::GetBulletValue(room, static_cast<Config::BulletType>(gun)));
    // Negated on purpose: every comparison with NaN is false, so NaN lands here along with zero
    // and negatives.
    if (!(start > 0)) {
        return 0;
    }
    // As a double, Max rounds up to 2^63, which no int64 holds; >= catches that value too, before
    // a cast that would be undefined.
    return start >= static_cast<double>(Max) ? Max : static_cast<std::int64_t>(start);
}

std::optional<std::int64_t> JackpotBook::Value(int room, int gun) const {
    if (!InRange(room, gun)) {
        return std::nullopt;
    }
    return values_[IndexOf(room, gun)];
}

bool JackpotBook::Add(int room, int gun, std::int64_t amount) {
    if (!InRange(room, gun) || amount < 0) {
        return false;
    }
    std::int64_t& value = At(room, gun);
    // Compares against the room left instead of adding first, as signed overflow is undefined. At
    // Max - 5, an amount of 10 exceeds the 5 left and gives Max.
    value = amount > Max - value ? Max : value + amount;
    ++version_;
    return true;
}

std::optional<std::int64_t> JackpotBook::Take(int room, int gun) {
    if (!InRange(room, gun)) {
        return std::nullopt;
    }
    std::int64_t& value = At(room, gun);
    // Copied first, because value refers to the slot that the next line overwrites.
    const std::int64_t paid = value;
    // Computed anew from Config, so a configuration changed since construction takes effect at
    // this point.
    value = StartValue(room, gun);
    ++version_;
    return paid;
}

Kestrum::NodeRef JackpotBook::ToJson() const {
    auto counters = Kestrum::JSONObject::Make();
    for (int room = 1; room <= Rooms; ++room) {
        for (int gun = 1; gun <= Guns; ++gun) {
            counters->Add(std::to_string(room * 10 + gun), values_[IndexOf(room, gun)]);
        }
    }
    return counters;
}

} // namespace server::lobby
