// The device id: stable, keyed, and never the machine id itself.
#include "platform/services/MachineDeviceInfo.hpp"

#include "tests/kit/TemporaryFolder.hpp"
#include "tests/kit/services/MemoryDataFiles.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform::services {
namespace {

// It has the same shape IsId accepts, 32 lower-case hex digits, so an implementation that passed
// it straight through would satisfy IsId and be caught only by the direct comparison.
constexpr std::string_view RawMachineId = "3d1219c7c4c5404aaa1f6d2a48adfda4";

class MachineDeviceInfoTest : public ::testing::Test {
protected:
    // The trailing newline is part of the case: the reader has to accept it and still find a
    // usable id.
    void SetUp() override {
        ASSERT_EQ(engine::files::WriteAtomically(machineId_, std::string(RawMachineId) + "\n"), std::nullopt);
    }

    // Only the key varies between callers, so two ids that differ under these options differ
    // because of the key.
    [[nodiscard]] MachineDeviceInfo::Options Options(std::string key = "roziz device") const {
        return {.appId = "vn.roziz.client",
                .versionCode = 7,
                .platformName = "windows",
                .applicationKey = std::move(key),
                .machineIdFile = machineId_};
    }

    static bool IsId(const std::string& id) {
        return id.size() == 32 && std::all_of(id.begin(), id.end(),
                                              [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
    }

    testkit::TemporaryFolder temporary_;
    // Built from temporary_, so it must stay declared after it.
    std::filesystem::path machineId_ = temporary_.Path() / "machine-id";
    MemoryDataFiles files_;
};

TEST_F(MachineDeviceInfoTest, TheIdIsStableKeyedAndHidesTheMachineId) {
    const MachineDeviceInfo first(Options(), files_);
    const MachineDeviceInfo again(Options(), files_);
    const MachineDeviceInfo otherApp(Options("another application"), files_);
    EXPECT_TRUE(IsId(first.DeviceId())) << first.DeviceId();
    EXPECT_EQ(first.DeviceId(), again.DeviceId());
    EXPECT_NE(first.DeviceId(), otherApp.DeviceId());
    EXPECT_NE(first.DeviceId(), RawMachineId);
    // No stored file means the id came from the machine id and the fallback was not used.
    EXPECT_EQ(files_.FileCount(), 0u);
    EXPECT_EQ(first.AppId(), "vn.roziz.client");
    EXPECT_EQ(first.VersionCode(), 7);
    EXPECT_EQ(first.PlatformName(), "windows");
}

TEST_F(MachineDeviceInfoTest, WithoutAUsableMachineIdOneIsMadeOnceAndKept) {
    // The last text starts with a valid id but goes on, and it must be rejected as a whole, not
    // cut to its first 32 characters.
    for (const char* content : {"", "not-a-machine-id", "3d1219c7c4c5404aaa1f6d2a48adfda4 and more"}) {
        SCOPED_TRACE(content);
        // Fresh storage for each round keeps an earlier round's fallback from satisfying the
        // check. Both objects in a round share it, which is how the second finds the id the first
        // one made.
        MemoryDataFiles files;
        ASSERT_EQ(engine::files::WriteAtomically(machineId_, content), std::nullopt);
        const MachineDeviceInfo first(Options(), files);
        const MachineDeviceInfo again(Options(), files);
        EXPECT_TRUE(IsId(first.DeviceId()));
        EXPECT_EQ(first.DeviceId(), again.DeviceId());
        EXPECT_TRUE(files.Exists(MachineDeviceInfo::FallbackIdFile));
    }
    // The file being absent altogether must lead to the same fallback as bad content; files_ is
    // still empty here.
    std::filesystem::remove(machineId_);
    const MachineDeviceInfo missing(Options(), files_);
    EXPECT_TRUE(IsId(missing.DeviceId()));
    EXPECT_TRUE(files_.Exists(MachineDeviceInfo::FallbackIdFile));
}

TEST_F(MachineDeviceInfoTest, AnIdThatCannotBeKeptIsStillGiven) {
    std::filesystem::remove(machineId_);
    // With no machine id and no way to store a new one, the constructor must still finish with a
    // well-formed id. Nothing is asserted about a later object getting the same one.
    files_.FailWrites("disk full");
    const MachineDeviceInfo device(Options(), files_);
    EXPECT_TRUE(IsId(device.DeviceId()));
}

} // namespace
} // namespace platform::services
