#pragma once

#include "server/shop/ShopOffers.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace server::shop {

struct ShopSettings {
    // The card prices; the sign-in replies' "meta" advertises the same.
    ShopOffers offers;
    // A PEM file with the phone store's public key, read at start; empty: no store purchase
    // is credited ("iap" 0 in "meta").
    std::string storeKeyPath;
    // Rows of each list of a history reply, and products of a catalogue reply.
    std::size_t listLimit = 50;
    // The clock of the records, Unix milliseconds; empty: the system clock.
    std::function<std::int64_t()> nowMs;
};

} // namespace server::shop
