/*
 * Answers each query straight from a public field, so a test changes an answer by assigning to the
 * field at any moment. The strings are returned by reference, so a caller that keeps the reference
 * sees later assignments.
 */
#pragma once

#include "platform/services/DeviceInfo.hpp"

namespace platform::services {

// A device whose answers the test sets.
class FakeDeviceInfo final : public DeviceInfo {
public:
    std::string deviceId = "0123456789abcdef0123456789abcdef";
    std::string appId = "test.app";
    std::int32_t versionCode = 7;
    std::string platformName = "windows";

    [[nodiscard]] const std::string& DeviceId() const override { return deviceId; }
    [[nodiscard]] const std::string& AppId() const override { return appId; }
    [[nodiscard]] std::int32_t VersionCode() const override { return versionCode; }
    [[nodiscard]] const std::string& PlatformName() const override { return platformName; }
};

} // namespace platform::services
