#pragma once

#include "platform/services/CredentialStore.hpp"

#include <memory>
#include <string>

namespace platform::services {

// Secrets in the desktop's keyring through the Secret Service (libsecret), in the default
// collection, one item per key under the schema "<appId>.Credential". Calls block on D-Bus
// for as long as the keyring takes (an unlock prompt included).
class SecretServiceStore final : public CredentialStore {
public:
    // A store when a session bus is there and a Secret Service answers on it; else null. Never
    // starts a bus of its own.
    [[nodiscard]] static std::unique_ptr<SecretServiceStore> Connect(const std::string& appId);

    ~SecretServiceStore() override;

    [[nodiscard]] std::optional<std::string> Put(std::string_view key, std::string_view secret) override;
    [[nodiscard]] std::optional<std::string> Get(std::string_view key) override;
    [[nodiscard]] std::optional<std::string> Delete(std::string_view key) override;

private:
    struct Schema;
    explicit SecretServiceStore(const std::string& appId);

    std::string schemaName_;
    std::unique_ptr<Schema> schema_;
};

} // namespace platform::services
