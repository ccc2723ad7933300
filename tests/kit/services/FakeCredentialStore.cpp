/*
 * Keeps secrets in a map and reports through optional strings whose meaning depends on the method:
 * from Put and Delete an empty optional is success, from Get it means no secret was returned. Put
 * and Delete look at the switched-on error before they change anything.
 */
#include "tests/kit/services/FakeCredentialStore.hpp"

namespace platform::services {

std::optional<std::string> FakeCredentialStore::Put(std::string_view key, std::string_view secret) {
    if (error_) {
        return error_;
    }
    if (!IsValidKey(key) || !IsValidSecret(secret)) {
        return "bad credential key or secret";
    }
    secrets_.insert_or_assign(std::string(key), std::string(secret));
    return std::nullopt;
}

std::optional<std::string> FakeCredentialStore::Get(std::string_view key) {
    const auto found = secrets_.find(key);
    if (error_ || found == secrets_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> FakeCredentialStore::Delete(std::string_view key) {
    if (error_) {
        return error_;
    }
    // Deleting a key that is not there counts as success too.
    if (const auto found = secrets_.find(key); found != secrets_.end()) {
        secrets_.erase(found);
    }
    return std::nullopt;
}

} // namespace platform::services
