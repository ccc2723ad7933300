#pragma once

#include "platform/engine/FrameHooks.hpp"
#include "platform/services/Services.hpp"
#include "shell/session/CPlayer.hpp"

#include <optional>
#include <string>

namespace platform::engine {
class Engine;
}

namespace shell::context {

// The client's start-up settings.
struct ScreenSettings {
    // Where the scene bundles come from: "{base}/android/{bundle}".
    std::string bundleBaseAddress{RozIz::client::CPlayer::DefaultBundleBaseAddress};
    // Replaces the lobby ports of the scene (a local server on a port of its own), 1 to 65535.
    std::optional<int> lobbyPort{};
};

// What the screens of one engine reach for besides the engine and its Ui: the platform
// services and the client's start-up settings. Scene files create components by type name
// with no arguments, so a component finds these through Of(engine) from Awake on. It also
// moves the services on once per frame (Services::Update, in the frame's layout step), so a
// download that ends in one frame is seen by the components of the next.
//
// The program (or a test) makes it right after the engine, before any scene loads; it
// observes the services, which outlive it, and it must die before the engine. Main thread
// only.
class ScreenContext final : public platform::engine::FrameHooks {
public:
    ScreenContext(platform::engine::Engine& engine, platform::services::Services& services,
                  ScreenSettings settings = {});
    ScreenContext(const ScreenContext&) = delete;
    ScreenContext& operator=(const ScreenContext&) = delete;
    ~ScreenContext() override;

    // The context of an engine; null when it has none.
    [[nodiscard]] static ScreenContext* Of(const platform::engine::Engine& engine);

    [[nodiscard]] platform::services::Services& services() const { return services_; }
    [[nodiscard]] const ScreenSettings& settings() const { return settings_; }

    void OnLayout() override { services_.Update(); }

private:
    platform::engine::Engine& engine_;
    platform::services::Services& services_;
    ScreenSettings settings_;
};

} // namespace shell::context
