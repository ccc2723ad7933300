#pragma once

#include "platform/services/HeadlessAppControl.hpp"
#include "platform/services/Services.hpp"
#include "tests/kit/services/FakeCredentialStore.hpp"
#include "tests/kit/services/FakeDeviceInfo.hpp"
#include "tests/kit/services/FakeDownloads.hpp"
#include "tests/kit/services/FakeImageCodec.hpp"
#include "tests/kit/services/FakeReachability.hpp"
#include "tests/kit/services/FakeStore.hpp"
#include "tests/kit/services/MemoryDataFiles.hpp"
#include "tests/kit/services/RecordingLinkOpener.hpp"

namespace platform::services {

// Every service as a fake, owned here and reachable by name, with the bundle the screens
// take. A screen test keeps one for as long as its screens live.
class FakeServices {
public:
    FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    FakeDownloads downloads;
    MemoryDataFiles files;
    FakeImageCodec images;
    FakeCredentialStore credentials;
    FakeDeviceInfo device;
    FakeReachability reachability;
    HeadlessAppControl app;
    RecordingLinkOpener links;
    FakeStore store;

    [[nodiscard]] Services& Get() { return services_; }

private:
    Services services_{.downloads = downloads,
                       .files = files,
                       .images = images,
                       .credentials = credentials,
                       .device = device,
                       .reachability = reachability,
                       .app = app,
                       .links = links,
                       .store = store};
};

} // namespace platform::services
