/*
 * Turns the JSON body of a shot into a checked Shot, or into nothing when any field is unfit, so
 * later code need not test the ranges again.
 */
#include "server/tables/Shot.hpp"

#include "server/accounts/RequestFields.hpp"

#include <cmath>
#include <limits>

namespace server::tables {

using accounts::RequestFields;
using Kestrum::NodeRef;

namespace {

// A flag the client always sends; missing reads false, anything but a truth value refuses.
[[nodiscard]] std::optional<bool> OptionalFlag(const NodeRef& body, std::string_view key) {
    if (!body->HasKey(key)) {
        return false;
    }
    // Presence is tested first, so that a missing flag and one with a wrong value can be told
    // apart.
    return RequestFields::Flag(body, key);
}

} // namespace

std::optional<Shot> Shot::Read(const NodeRef& body) {
    const auto rad = RequestFields::Real(body, "rad");
    const auto type = RequestFields::Long(body, "type");
    const auto target = RequestFields::Long(body, "target");
    const auto rapidFire = OptionalFlag(body, "rapidFire");
    const auto isAuto = OptionalFlag(body, "auto");
    // Each optional is tested before it is read. The numbers are compared in their wide types, so
    // the casts below cannot cut one: a target of 2147483648 is refused, not turned negative.
    if (!rad || std::abs(*rad) > MaxAbsRad || !type || *type < FirstGun || *type > LastGun || !target ||
        *target < std::numeric_limits<std::int32_t>::min() || *target > std::numeric_limits<std::int32_t>::max() ||
        !rapidFire || !isAuto) {
        return std::nullopt;
    }
    return Shot{.rad = static_cast<float>(*rad),
                .type = static_cast<RozIz::Libs::Config::BulletType>(*type),
                .target = static_cast<std::int32_t>(*target),
                .rapidFire = *rapidFire,
                .isAuto = *isAuto};
}

} // namespace server::tables
