// The bundle the screens take, built from fakes and from the desktop's real services.
#include "platform/services/DesktopServices.hpp"

#include "tests/kit/TemporaryFolder.hpp"
#include "tests/kit/services/FakeServices.hpp"
#include "tests/services/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

namespace platform::services {
namespace {

TEST(FakeServicesTest, ServedDownloadsEndAtTheNextUpdateWithinTheirCap) {
    FakeServices fakes;
    // The screens' view of the fakes: requests go in through it, while the test steers their
    // outcome through fakes.downloads.
    Services& services = fakes.Get();
    fakes.downloads.Serve("https://cdn.example/a.png", "abcdef");
    fakes.downloads.ServeError("https://cdn.example/gone", "HTTP 404");
    // The cap of 3 is below the 6 bytes served, so this request fails while the next one, for the
    // same address, succeeds.
    const auto small = services.downloads.Get("https://cdn.example/a.png", 3);
    const auto whole = services.downloads.Get("https://cdn.example/a.png");
    const auto gone = services.downloads.Get("https://cdn.example/gone");
    // Nothing is served for this address, so the request stays open across Update until the test
    // finishes it by hand.
    const auto held = services.downloads.Get("https://cdn.example/held");
    EXPECT_FALSE(whole->IsDone());
    services.Update();
    EXPECT_EQ(small->Error(), "too large");
    EXPECT_EQ(whole->Result(), "abcdef");
    EXPECT_EQ(gone->Error(), "HTTP 404");
    EXPECT_FALSE(held->IsDone());
    EXPECT_TRUE(fakes.downloads.Progress("https://cdn.example/held", 0.25f));
    EXPECT_FLOAT_EQ(held->Progress(), 0.25f);
    // Finishing by hand takes effect at once, with no Update in between.
    EXPECT_TRUE(fakes.downloads.Finish("https://cdn.example/held", "late"));
    EXPECT_EQ(held->Result(), "late");
    EXPECT_EQ(fakes.downloads.Pending(), 0u);
    // Both requests for the same address count, which makes four.
    EXPECT_EQ(fakes.downloads.Requested().size(), 4u);
}

TEST(FakeServicesTest, TheFakeCodecReadsBackWhatItWrote) {
    FakeServices fakes;
    // One pixel wide and two high at four bytes a pixel gives the 8 bytes.
    const Picture picture{1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
    const auto bytes = fakes.Get().images.EncodePng(picture);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(fakes.Get().images.Decode(*bytes).picture, picture);
    // Without its first byte the data is no longer what the fake wrote, and decoding yields the
    // placeholder picture.
    EXPECT_EQ(fakes.Get().images.Decode(bytes->substr(1)).picture, Picture::Placeholder());
}

TEST(DesktopServicesTest, TheRealServicesComeUpInTheGivenDataFolder) {
    testkit::TemporaryFolder temporary;
    // With no bus to reach, the credentials go to the file in the data folder checked below, and
    // the user's own keyring stays untouched.
    const ScopedEnvironment noBus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    const ScopedEnvironment runtime("XDG_RUNTIME_DIR", temporary.Path().string());
    DesktopServices desktop({.device = {.appId = "vn.roziz.client",
                                        .versionCode = 7,
                                        .platformName = "windows",
                                        .applicationKey = "roziz device",
                                        .machineIdFile = temporary.Path() / "no-machine-id"},
                             .dataFolder = temporary.Path() / "data",
                             .forceReachable = false});
    Services& services = desktop.Get();
    // The machine id file named above does not exist, and the device still gets an id of full
    // length.
    EXPECT_EQ(services.device.DeviceId().size(), 32u);
    // Forced by the options, so the answer does not depend on this machine's network.
    EXPECT_FALSE(services.reachability.IsReachable());
    ASSERT_EQ(services.credentials.Put("password", "pw"), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(temporary.Path() / "data" / "credentials"));
    services.app.SetKeepAwake(true);
    services.app.RequestQuit();
    EXPECT_TRUE(services.app.KeepAwake());
    EXPECT_TRUE(services.app.QuitRequested());
    EXPECT_FALSE(services.app.RunInBackground());
    // A refused scheme still returns a handle, which one Update at most turns into a failure, with
    // no network needed.
    const auto refused = services.downloads.Get("file:///etc/passwd");
    services.Update();
    EXPECT_TRUE(refused->Failed());
}

} // namespace
} // namespace platform::services
