#pragma once

#include <cstdint>
#include <string>

namespace platform::services {

// Who is asking, as the game server is told at sign-in. Main thread only.
class DeviceInfo {
public:
    DeviceInfo() = default;
    DeviceInfo(const DeviceInfo&) = delete;
    DeviceInfo& operator=(const DeviceInfo&) = delete;
    virtual ~DeviceInfo() = default;

    // Stable for one user on one machine, and never the machine's own id: 32 lower-case hex
    // digits.
    [[nodiscard]] virtual const std::string& DeviceId() const = 0;
    // The application's identifier.
    [[nodiscard]] virtual const std::string& AppId() const = 0;
    [[nodiscard]] virtual std::int32_t VersionCode() const = 0;
    // The platform's name as the server knows platforms: "android", "iphone" or "windows".
    [[nodiscard]] virtual const std::string& PlatformName() const = 0;
};

} // namespace platform::services
