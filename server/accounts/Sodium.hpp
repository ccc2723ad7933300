#pragma once

namespace server::accounts {

// Initialises libsodium once per process; safe from any thread. Throws std::runtime_error
// when the library cannot start (no usable random source).
void EnsureSodium();

} // namespace server::accounts
