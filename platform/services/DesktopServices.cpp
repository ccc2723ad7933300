/*
 * Builds the desktop's services as one heap-allocated bundle and exposes them through a Services
 * value that refers into it. The bundle's members depend on each other, so the order in which they
 * are declared is the order in which they can be used.
 */
#include "platform/services/DesktopServices.hpp"

#include "platform/services/CurlDownloads.hpp"
#include "platform/services/FolderDataFiles.hpp"
#include "platform/services/HeadlessAppControl.hpp"
#include "platform/services/InterfaceReachability.hpp"
#include "platform/services/OpenCredentialStore.hpp"
#include "platform/services/PngJpegCodec.hpp"
#include "platform/services/UnavailableStore.hpp"
#include "platform/services/XdgLinkOpener.hpp"

namespace platform::services {

// Declared in dependency order: the credential store and the device info use the data files.
struct DesktopServices::Owned {
    CurlDownloads downloads;
    FolderDataFiles files;
    PngJpegCodec images;
    std::unique_ptr<CredentialStore> credentials;
    MachineDeviceInfo device;
    InterfaceReachability reachability;
    std::unique_ptr<AppControl> app;
    XdgLinkOpener links;
    UnavailableStore store;

    // Members initialise in declaration order whatever this list says, so files must stay declared
    // above credentials and device, which receive it here.
    Owned(const Options& options, std::unique_ptr<AppControl> givenApp)
        : files(options.dataFolder.value_or(engine::files::DataFolder(options.device.appId))),
          credentials(OpenCredentialStore(options.device.appId, files)),
          device(options.device, files),
          reachability(options.forceReachable),
          app(givenApp != nullptr ? std::move(givenApp) : std::make_unique<HeadlessAppControl>()) {}
};

// owned_ is declared before services_ and so exists when the references are bound; swapping the
// two would read a pointer not yet set.
DesktopServices::DesktopServices(const Options& options, std::unique_ptr<AppControl> app)
    : owned_(std::make_unique<Owned>(options, std::move(app))),
      services_{.downloads = owned_->downloads,
                .files = owned_->files,
                .images = owned_->images,
                .credentials = *owned_->credentials,
                .device = owned_->device,
                .reachability = owned_->reachability,
                .app = *owned_->app,
                .links = owned_->links,
                .store = owned_->store} {}

// Defined here because deleting Owned needs its full definition, which the header lacks.
DesktopServices::~DesktopServices() = default;

} // namespace platform::services
