#pragma once

#include "platform/services/AppControl.hpp"
#include "platform/services/CredentialStore.hpp"
#include "platform/services/DataFiles.hpp"
#include "platform/services/DeviceInfo.hpp"
#include "platform/services/Downloads.hpp"
#include "platform/services/ImageCodec.hpp"
#include "platform/services/LinkOpener.hpp"
#include "platform/services/Reachability.hpp"
#include "platform/services/Store.hpp"

namespace platform::services {

// Every platform service a screen may use, handed to the screens by the program (real ones)
// or by a test (fakes). It observes: whoever built it owns the services and outlives every
// screen that holds it. Main thread only.
struct Services {
    Downloads& downloads;
    DataFiles& files;
    ImageCodec& images;
    CredentialStore& credentials;
    DeviceInfo& device;
    Reachability& reachability;
    AppControl& app;
    LinkOpener& links;
    Store& store;

    // Once per frame, from the frame loop: moves downloads on.
    void Update() { downloads.Update(); }
};

} // namespace platform::services
