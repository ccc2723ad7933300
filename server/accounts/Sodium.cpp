#include "server/accounts/Sodium.hpp"

#include <sodium.h>

#include <stdexcept>

namespace server::accounts {

void EnsureSodium() {
    // sodium_init is itself idempotent and thread-safe: 0 first time, 1 after.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium failed to initialise");
    }
}

} // namespace server::accounts
