#pragma once

#include "platform/services/CredentialStore.hpp"

#include <map>

namespace platform::services {

// Credentials in memory with the real stores' key and secret rules; a test can make the
// store fail (a locked keyring).
class FakeCredentialStore final : public CredentialStore {
public:
    [[nodiscard]] std::optional<std::string> Put(std::string_view key, std::string_view secret) override;
    [[nodiscard]] std::optional<std::string> Get(std::string_view key) override;
    [[nodiscard]] std::optional<std::string> Delete(std::string_view key) override;

    // While set, every call fails: Put and Delete with this text, Get with nothing.
    void FailAll(std::optional<std::string> error) { error_ = std::move(error); }
    [[nodiscard]] std::size_t Size() const { return secrets_.size(); }

private:
    std::map<std::string, std::string, std::less<>> secrets_;
    std::optional<std::string> error_;
};

} // namespace platform::services
