#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::services {

// Secrets the program keeps for the user (the remembered password), by key. Never in the
// settings file and never in the log: no implementation writes a secret to either, error
// texts included. Main thread only.
class CredentialStore {
public:
    CredentialStore() = default;
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;
    virtual ~CredentialStore() = default;

    // Keys are 1..64 of A-Z a-z 0-9 . _ -; secrets are text without NUL, at most 4096 bytes.
    // Nullopt on success, else the error text (without the secret).
    [[nodiscard]] virtual std::optional<std::string> Put(std::string_view key, std::string_view secret) = 0;
    // The secret, or nullopt when none is stored or the store cannot be read (logged).
    [[nodiscard]] virtual std::optional<std::string> Get(std::string_view key) = 0;
    // Removing a key that is not there succeeds. Nullopt on success.
    [[nodiscard]] virtual std::optional<std::string> Delete(std::string_view key) = 0;

    [[nodiscard]] static bool IsValidKey(std::string_view key);
    [[nodiscard]] static bool IsValidSecret(std::string_view secret);
};

} // namespace platform::services
