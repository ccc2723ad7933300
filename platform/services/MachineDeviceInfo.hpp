#pragma once

#include "platform/services/DataFiles.hpp"
#include "platform/services/DeviceInfo.hpp"

#include <filesystem>

namespace platform::services {

// The device id derived from the machine id (/etc/machine-id) and the user: a keyed BLAKE2b
// hash under the application's key, so the raw machine id never leaves the machine and two
// applications see unrelated ids. Without a readable machine id a random one is made once and
// kept in the data folder. Everything is computed in the constructor.
class MachineDeviceInfo final : public DeviceInfo {
public:
    struct Options {
        std::string appId;
        std::int32_t versionCode = 0;
        // This desktop build passes as "any other platform".
        std::string platformName = "windows";
        // A fixed text of the application: it keeps two applications' ids apart; it is not a
        // secret.
        std::string applicationKey;
        std::filesystem::path machineIdFile = "/etc/machine-id";
    };

    static inline const DataPath FallbackIdFile{.folder = {}, .name = "machine-id"};

    // Uses files only when the machine id is missing.
    MachineDeviceInfo(const Options& options, DataFiles& files);

    [[nodiscard]] const std::string& DeviceId() const override { return deviceId_; }
    [[nodiscard]] const std::string& AppId() const override { return options_.appId; }
    [[nodiscard]] std::int32_t VersionCode() const override { return options_.versionCode; }
    [[nodiscard]] const std::string& PlatformName() const override { return options_.platformName; }

private:
    Options options_;
    std::string deviceId_;
};

} // namespace platform::services
