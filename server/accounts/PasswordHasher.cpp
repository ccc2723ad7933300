/*
 * Hashes and checks passwords with libsodium's password string functions, once the constructor has
 * initialised the library. The limits given there affect only Hash; Verify takes the cost from the
 * stored text.
 */
#include "server/accounts/PasswordHasher.hpp"

#include "server/accounts/Sodium.hpp"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server::accounts {

PasswordHashLimits PasswordHashLimits::Interactive() {
    return {.opsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE, .memLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashLimits PasswordHashLimits::Minimum() {
    return {.opsLimit = crypto_pwhash_OPSLIMIT_MIN, .memLimit = crypto_pwhash_MEMLIMIT_MIN};
}

PasswordHasher::PasswordHasher(PasswordHashLimits limits) : limits_(limits) { EnsureSodium(); }

std::string PasswordHasher::Hash(std::string_view password) const {
    std::array<char, crypto_pwhash_STRBYTES> text{};
    if (crypto_pwhash_str_alg(text.data(), password.data(), password.size(), limits_.opsLimit, limits_.memLimit,
                              crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("password hashing ran out of memory");
    }
    // The text is zero-terminated inside the larger array, so the string ends at the first zero.
    return text.data();
}

bool PasswordHasher::Verify(const std::string& hash, std::string_view password) const {
    // STRBYTES counts the terminating zero, so a text of that length or longer cannot be a valid
    // hash.
    if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) {
        return false;
    }
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace server::accounts
