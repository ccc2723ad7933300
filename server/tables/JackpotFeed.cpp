/*
 * Turns the price of a paid shot into whole coins for one counter of the book, in integer
 * millionths, and keeps the remainder for that counter's next shot.
 */
#include "server/tables/JackpotFeed.hpp"

#include "world/Config.hpp"

#include <cmath>
#include <limits>

namespace server::tables {

using lobby::JackpotBook;

namespace {

// The configured rate in millionths; 0 for one that is not a positive number.
[[nodiscard]] std::int64_t RateInMillionths() {
    const double rate = RozIz::Libs::Config::JackpotRate;
    if (!std::isfinite(rate) || rate <= 0 || rate > 1) {
        return 0;
    }
    return std::llround(rate * static_cast<double>(JackpotFeed::Millionths));
}

} // namespace

void JackpotFeed::OnPaidShot(int room, int gun, std::int64_t price) {
    const std::int64_t rate = RateInMillionths();
    if (room < 1 || room > JackpotBook::Rooms || gun < 1 || gun > JackpotBook::Guns || price <= 0 || rate == 0) {
        return;
    }
    // The counters lie room by room: with 4 guns, room 2 and gun 3 give index 1 * 4 + 2 = 6.
    std::int64_t& carried = carried_[static_cast<std::size_t>((room - 1) * JackpotBook::Guns + (gun - 1))];
    std::int64_t share = 0;
    if (__builtin_mul_overflow(price, rate, &share) || __builtin_add_overflow(carried, share, &carried)) {
        carried = std::numeric_limits<std::int64_t>::max(); // the book saturates as well
    }
    // At a rate of 20000 millionths, a price of 75 makes 1500000: 1 coin goes to the book and
    // 500000 stays carried.
    const std::int64_t whole = carried / Millionths;
    if (whole == 0) {
        return;
    }
    carried %= Millionths;
    static_cast<void>(book_.Add(room, gun, whole));
}

} // namespace server::tables
