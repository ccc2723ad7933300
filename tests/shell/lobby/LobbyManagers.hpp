#pragma once

// The scene "Managers" as the splash leaves it for the lobby: the persistent manager on the
// lobby's ports, the picture loader, and the popup owner from its prefab.
#include "platform/engine/Objects.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/engine/SceneManager.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/Ui.hpp"
#include "shell/core/GM.hpp"
#include "shell/pictures/ImageLoader.hpp"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell::lobby::testing {

inline void RegisterManagers(platform::engine::SceneManager& scenes, platform::ui::Ui& ui, std::vector<int> lobbyPorts) {
    scenes.Register("Managers", [&ui, ports = std::move(lobbyPorts)](
                                    platform::engine::Scene& scene) -> std::optional<std::string> {
        auto& managers = scene.CreateRoot("Managers");
        managers.AddComponent<RozIz::client::GM>().lstPort = ports;
        managers.AddComponent<shell::pictures::ImageLoader>();
        const auto popups = ui.files().Prefab("popups/UIController");
        if (popups.prefab == nullptr) {
            return popups.error;
        }
        platform::engine::Instantiate(*popups.prefab, scene);
        return std::nullopt;
    });
}

} // namespace shell::lobby::testing
