#pragma once

#include "platform/services/CredentialStore.hpp"
#include "platform/services/DataFiles.hpp"

namespace platform::services {

// The fallback when no Secret Service runs: one file in the data folder, readable by this
// user only (0600, rewritten atomically on every change), one "key=base64(secret)" line per
// key. Observes the data files, which must outlive it.
class FileCredentialStore final : public CredentialStore {
public:
    static inline const DataPath File{.folder = {}, .name = "credentials"};

    explicit FileCredentialStore(DataFiles& files) : files_(files) {}

    [[nodiscard]] std::optional<std::string> Put(std::string_view key, std::string_view secret) override;
    [[nodiscard]] std::optional<std::string> Get(std::string_view key) override;
    [[nodiscard]] std::optional<std::string> Delete(std::string_view key) override;

private:
    DataFiles& files_;
};

} // namespace platform::services
