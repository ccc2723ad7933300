#include "shell/lobby/RoomEntry.hpp"

#include "messaging/LobbyConfig.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/Config.hpp"

#include <cmath>
#include <limits>

namespace shell::lobby {
namespace {

using RozIz::client::CPlayer;
using RozIz::Libs::Config;

__extension__ using Wide = __int128;

constexpr std::int64_t Most = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Least = std::numeric_limits<std::int64_t>::min();
constexpr int FloatMantissaBits = 24;

[[nodiscard]] std::int64_t Clamped(Wide value) {
    if (value > Most) {
        return Most;
    }
    return value < Least ? Least : static_cast<std::int64_t>(value);
}

[[nodiscard]] std::int64_t Saturated(bool negative) { return negative ? Least : Most; }

} // namespace

std::int64_t RoomEntry::RequiredBalance(float multiple, std::int64_t blind) {
    if (std::isnan(multiple)) {
        return Most;
    }
    if (multiple == 0.0f || blind == 0) {
        return 0;
    }
    const bool negative = (multiple < 0.0f) != (blind < 0);
    if (std::isinf(multiple)) {
        return Saturated(negative);
    }
    // multiple = mantissa x 2^shift with a whole 24-bit mantissa.
    int exponent = 0;
    const float fraction = std::frexp(multiple, &exponent);
    const auto mantissa = static_cast<std::int64_t>(std::ldexp(fraction, FloatMantissaBits));
    const int shift = exponent - FloatMantissaBits;
    const Wide product = Wide{mantissa} * Wide{blind};
    const Wide magnitude = product < 0 ? -product : product;
    if (shift >= 0) {
        if (shift >= 63 || magnitude > (Wide{Most} >> shift)) {
            return Saturated(negative);
        }
        return Clamped(product * (Wide{1} << shift));
    }
    if (shift <= -127) {
        return 0;
    }
    // Division truncates toward zero, as the cast of the product did.
    return Clamped(product / (Wide{1} << -shift));
}

std::optional<std::string> RoomEntry::Refusal(std::int32_t roomIndex, std::int64_t balance,
                                              std::int64_t totalRecharge) {
    if (balance <= 0) {
        return "Bạn không đủ " + CPlayer::MONEY + " để chơi";
    }
    const std::int64_t required =
        RequiredBalance(RozIz::WebService::LobbyConfig::MinJoinFreeBc, Config::GetTableBlind(roomIndex));
    if (balance < required) {
        return "Bạn không đủ " + CPlayer::MONEY + " để vào mức cược này";
    }
    const auto condition = Config::EntryAt(Config::TableRequireCardIn, roomIndex);
    if (!condition || totalRecharge < *condition) {
        return std::string(NotQualified);
    }
    return std::nullopt;
}

} // namespace shell::lobby
