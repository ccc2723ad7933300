#pragma once

#include <cstdint>

namespace server::accounts {

// What the account layer knows of one connection: who signed in on it. The network layer
// keeps one per connection and hands it to every account handler; the sign-in routes set it.
struct AccountConnection {
    std::int64_t userId = 0; // 0: nobody signed in
};

} // namespace server::accounts
