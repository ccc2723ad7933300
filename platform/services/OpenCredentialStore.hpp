#pragma once

#include "platform/services/CredentialStore.hpp"
#include "platform/services/DataFiles.hpp"

#include <memory>
#include <string>

namespace platform::services {

// The keyring when a Secret Service runs, else the user-only file in the data folder; the
// fallback is said in the log, once, here. The data files must outlive the store.
[[nodiscard]] std::unique_ptr<CredentialStore> OpenCredentialStore(const std::string& appId, DataFiles& files);

} // namespace platform::services
