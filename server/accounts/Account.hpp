#pragma once

#include <cstdint>
#include <string>

namespace server::accounts {

// One player's account as the store reads it: identity, profile and counters. The password
// hash and the session digest never leave the store.
struct Account {
    std::int64_t id = 0;
    std::string username;
    std::string nickname; // empty until the player picks one
    std::string avatar;   // a built-in avatar number as text
    std::string phone;    // empty until verified
    std::int64_t cash = 0;
    std::int32_t level = 0;
    std::int64_t exp = 0;
    std::int32_t iap = 0;    // store purchases made
    std::int64_t cardIn = 0; // total topped up
    std::int64_t onlineTimeMs = 0;
};

} // namespace server::accounts
