#pragma once

#include "platform/engine/SceneManager.hpp"
#include "shell/bundles/Bundle.hpp"

#include <string>
#include <vector>

namespace shell::startup {

// Turns the scene files of an opened bundle into scenes the engine loads by name. The
// program's one reads them with the UI's scene-file loader; tests give their own. Main
// thread only.
class BundleScenes {
public:
    BundleScenes() = default;
    BundleScenes(const BundleScenes&) = delete;
    BundleScenes& operator=(const BundleScenes&) = delete;
    virtual ~BundleScenes() = default;

    // Registers every scene file of the bundle with the scenes under its scene name (a later
    // registration of a name replaces the earlier one) and returns the names; none when the
    // bundle holds no scene. A scene file is read when its scene is built, so a broken one
    // fails that load, named in its error.
    [[nodiscard]] virtual std::vector<std::string> Register(platform::engine::SceneManager& scenes,
                                                            const shell::bundles::Bundle& bundle) = 0;
};

} // namespace shell::startup
