#pragma once

#include "platform/ui/Ui.hpp"
#include "shell/startup/BundleScenes.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace shell::startup {

// The bundle scenes of the program: every "scenes/<Name>.json" of a bundle (one level, no
// sub-folders) becomes the scene <Name>, read with the UI's scene-file loader each time it is
// built. Prefabs a scene file names come from the UI's scene files. Observes the Ui, which
// outlives it. Main thread only.
class UiBundleScenes final : public BundleScenes {
public:
    static constexpr std::string_view Folder = "scenes/";
    static constexpr std::string_view Extension = ".json";

    explicit UiBundleScenes(platform::ui::Ui& ui) : ui_(ui) {}

    [[nodiscard]] std::vector<std::string> Register(platform::engine::SceneManager& scenes,
                                                    const shell::bundles::Bundle& bundle) override;

private:
    platform::ui::Ui& ui_;
};

} // namespace shell::startup
