/*
 * Answers price, blind, starting gun, level and refund questions from the static values of Config,
 * changing none of them. The room lookups go through RoomEntryOrZero, so a bad room index yields 0
 * instead of a failure. The other lookups check their own ranges and return a fallback.
 */
#include "world/Config.hpp"

#include "world/Numeric.hpp"

namespace RozIz::Libs {
namespace {

// A room's entry where -1 names the last room; 0 for any other index outside the array,
// and for -1 when the array is empty.
template <class T>
[[nodiscard]] T RoomEntryOrZero(const std::vector<T>& table, int roomIndex) {
    // The size is cast before the subtraction, so an empty table gives -1 and not a huge unsigned
    // number.
    const int index = roomIndex == -1 ? static_cast<int>(table.size()) - 1 : roomIndex;
    return Config::EntryAt(table, index).value_or(T{0});
}

} // namespace

std::int64_t Config::GetBulletValue(int roomIndex, BulletType type) {
    const std::int64_t rate = RoomEntryOrZero(TableBulletValueRate, roomIndex);
    return rate * std::int64_t{TypeToValueOf(type)};
}

std::int64_t Config::GetTableBlind(int roomIndex) { return RoomEntryOrZero(TableStartingBlinds, roomIndex); }

// Each range excludes its lower blind and includes its upper one. With blinds 100, 500, 1000, cash
// 500 gives 0, 501 gives 1, and both 5000 and 100 give the last index, 2. An empty table gives -1.
std::int32_t Config::GetTableBlindIndexForPlayer(std::int64_t startingCash) {
    if (startingCash == 0) {
        return -2;
    }
    const auto& blinds = TableStartingBlinds;
    for (std::size_t i = 1; i < blinds.size(); ++i) {
        if (blinds[i - 1] < startingCash && startingCash <= blinds[i]) {
            return static_cast<std::int32_t>(i - 1);
        }
    }
    // Above the top blind, or at or below the first one (negative cash included).
    return static_cast<std::int32_t>(blinds.size()) - 1;
}

std::int32_t Config::GetStartingBulletType(int index) {
    if (index == -1 || index > 11) {
        return static_cast<std::int32_t>(BulletType::Bullet5);
    }
    if (index < 0 || static_cast<std::size_t>(index) >= TableBulletValueRate.size()) {
        return static_cast<std::int32_t>(BulletType::Basic);
    }
    // Here index is 0 to 11, so neighbours share a type: 0 and 1 give 0, 10 and 11 give 5.
    return (index / 2) % 6;
}

std::int64_t Config::GetExpToNextLevel(std::int64_t level) {
    const std::int64_t square = numeric::WrappingMul(level, level);
    const std::int64_t cube = numeric::WrappingMul(square, level);
    const float sum =
        ((a * static_cast<float>(cube) + b * static_cast<float>(square)) + c * static_cast<float>(level)) + d;
    return numeric::TruncateSaturating<std::int64_t>(sum);
}

float Config::GetMinimumBankRate(std::int64_t currentCash, std::int64_t cardIn) {
    const bool toppedUp = cardIn > 0 && UserCardInOnOff;
    const auto& rates = toppedUp ? MinimumRefundUserCardInBankRate : MinimumRefundUserBankRate;
    const std::int64_t high = toppedUp ? UserCardInHighCash : UserHighCash;
    const std::int64_t middle = toppedUp ? UserCardInMidCash : UserMidCash;
    // A rate table too short for its tier falls through to the next lower one, so high cash with
    // two rates can still get rates[1].
    if (currentCash >= high && rates.size() >= 3) {
        return rates[2];
    }
    if (currentCash >= middle && rates.size() >= 2) {
        return rates[1];
    }
    return rates.empty() ? 1.0F : rates[0];
}

} // namespace RozIz::Libs
