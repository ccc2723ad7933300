/*
 * Tries the keyring first and settles on the file store when connecting gives null; the choice is
 * made once per call and holds for the returned store's whole life.
 */
#include "platform/services/OpenCredentialStore.hpp"

#include "platform/log/Log.hpp"
#include "platform/services/FileCredentialStore.hpp"
#include "platform/services/SecretServiceStore.hpp"

namespace platform::services {

std::unique_ptr<CredentialStore> OpenCredentialStore(const std::string& appId, DataFiles& files) {
    if (auto keyring = SecretServiceStore::Connect(appId)) {
        return keyring;
    }
    log::Debug("credentials: no Secret Service running; keeping them in a file only this user can read");
    return std::make_unique<FileCredentialStore>(files);
}

} // namespace platform::services
