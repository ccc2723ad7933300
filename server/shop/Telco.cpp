/*
 * Maps telcos to their request names and back through one table, so both directions agree.
 */
#include "server/shop/Telco.hpp"

namespace server::shop {

namespace {

// Indexed by the enum's value, so the order here must follow Telco's numbers: Mobifone = 2 is the
// third name.
constexpr std::array<std::string_view, AllTelcos.size()> Names = {"viettel", "vinaphone", "mobifone"};

} // namespace

std::string_view TelcoName(Telco telco) { return Names.at(IndexOf(telco)); }

std::optional<Telco> TelcoNamed(std::string_view name) {
    for (const Telco telco : AllTelcos) {
        if (TelcoName(telco) == name) {
            return telco;
        }
    }
    return std::nullopt;
}

} // namespace server::shop
