/*
 * The rules for keys and secrets that credential stores share.
 */
#include "platform/services/CredentialStore.hpp"

#include <algorithm>

namespace platform::services {

// Neither '=' nor a line break is allowed, and the credential file relies on that to split its
// lines.
bool CredentialStore::IsValidKey(std::string_view key) {
    static constexpr std::size_t MaxKeyBytes = 64;
    return !key.empty() && key.size() <= MaxKeyBytes && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

bool CredentialStore::IsValidSecret(std::string_view secret) {
    static constexpr std::size_t MaxSecretBytes = 4096;
    // An empty secret is valid, unlike an empty key.
    return secret.size() <= MaxSecretBytes && secret.find('\0') == std::string_view::npos;
}

} // namespace platform::services
