#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server::accounts {

// Argon2id cost: passes over memory and bytes of memory per hash.
struct PasswordHashLimits {
    unsigned long long opsLimit = 0;
    std::size_t memLimit = 0;

    // libsodium's interactive limits (about 64 MiB, a fraction of a second): the server's default.
    [[nodiscard]] static PasswordHashLimits Interactive();
    // The smallest the library allows: for tests only, where speed matters more than cost.
    [[nodiscard]] static PasswordHashLimits Minimum();
};

// Salted Argon2id password hashes in libsodium's self-describing text form (algorithm, limits
// and salt travel inside the text, so a hash made with other limits still verifies).
// Stateless apart from the limits; safe from any thread.
class PasswordHasher {
public:
    explicit PasswordHasher(PasswordHashLimits limits);

    // A new hash with a fresh random salt. Throws std::runtime_error when memory runs out.
    [[nodiscard]] std::string Hash(std::string_view password) const;
    // Whether the password matches the stored hash; a malformed hash never matches.
    [[nodiscard]] bool Verify(const std::string& hash, std::string_view password) const;

private:
    PasswordHashLimits limits_;
};

} // namespace server::accounts
