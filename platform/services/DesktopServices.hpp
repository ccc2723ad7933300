#pragma once

#include "platform/services/AppControl.hpp"
#include "platform/services/MachineDeviceInfo.hpp"
#include "platform/services/Services.hpp"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform::services {

// The real services of the desktop build, owned here; the windowed backend passes its own
// AppControl, headless runs get HeadlessAppControl.
class DesktopServices {
public:
    struct Options {
        // appId, versionCode, platformName and applicationKey of the device info.
        MachineDeviceInfo::Options device;
        // engine::files::DataFolder(device.appId) when absent.
        std::optional<std::filesystem::path> dataFolder;
        // Forces reachability (a setting for tests); absent asks the network interfaces.
        std::optional<bool> forceReachable;
    };

    explicit DesktopServices(const Options& options, std::unique_ptr<AppControl> app = nullptr);
    DesktopServices(const DesktopServices&) = delete;
    DesktopServices& operator=(const DesktopServices&) = delete;
    ~DesktopServices();

    [[nodiscard]] Services& Get() { return services_; }

private:
    struct Owned;
    std::unique_ptr<Owned> owned_;
    Services services_;
};

} // namespace platform::services
