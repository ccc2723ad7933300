#pragma once

#include "platform/engine/Scene.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/startup/AssetBundleManager.hpp"
#include "shell/startup/BundleScenes.hpp"
#include "tests/bundles/BundleFixture.hpp"
#include "tests/engine/EngineTest.hpp"
#include "tests/kit/services/FakeServices.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace shell::startup::testing {

// Registers "scenes/<Name>.json" of a bundle as the scene <Name>: one root object named by
// the file's text, so a test sees which file a scene came from.
class FakeBundleScenes final : public BundleScenes {
public:
    std::vector<std::string> Register(platform::engine::SceneManager& scenes,
                                      const shell::bundles::Bundle& bundle) override {
        std::vector<std::string> names;
        for (const auto& file : bundle.archive.Files()) {
            constexpr std::string_view Folder = "scenes/";
            constexpr std::string_view Suffix = ".json";
            if (!file.path.starts_with(Folder) || !file.path.ends_with(Suffix)) {
                continue;
            }
            std::string name = file.path.substr(Folder.size(), file.path.size() - Folder.size() - Suffix.size());
            scenes.Register(name, [root = file.bytes](platform::engine::Scene& scene) -> std::optional<std::string> {
                scene.CreateRoot(root);
                return std::nullopt;
            });
            names.push_back(std::move(name));
        }
        ++registered;
        return names;
    }

    int registered = 0;
};

// A headless engine with fake services, a bundle server at Base that serves the manifest
// and the lobby bundle, and a bundle manager in the first scene.
class StartupTest : public platform::engine::testing::EngineTest {
protected:
    static constexpr std::string_view Base = "http://bundles.test";

    StartupTest() {
        UseBundleBase(std::string(Base));
        Serve("android", bundles.manifest);
        Serve("scene_lobby", bundles.lobby);
    }

    // The bundle base address managers that wake from now on take.
    void UseBundleBase(std::string base) {
        context.reset();
        context.emplace(*engine, services.Get(), shell::context::ScreenSettings{.bundleBaseAddress = base});
    }

    [[nodiscard]] static std::string Address(std::string_view bundle) {
        return std::string(Base) + "/android/" + std::string(bundle);
    }
    void Serve(std::string_view bundle, std::string bytes) {
        services.downloads.Serve(Address(bundle), std::move(bytes));
    }
    [[nodiscard]] int Requests(std::string_view bundle) const {
        const auto& requested = services.downloads.Requested();
        return static_cast<int>(std::count(requested.begin(), requested.end(), Address(bundle)));
    }

    game::AssetBundleManager& AddManager() {
        auto& manager = scene().CreateRoot("Bundles").AddComponent<game::AssetBundleManager>();
        manager.bundleScenes = &bundleScenes;
        return manager;
    }

    // Frames at 60 fps; the context moves the downloads on at the end of each.
    void Run(int frames) { Frames(frames); }

    [[nodiscard]] const std::string& ActiveScene() { return engine->scenes().activeScene().name(); }

    platform::services::FakeServices services;
    std::optional<shell::context::ScreenContext> context;
    FakeBundleScenes bundleScenes;
    shell::bundles::testing::BundleFixture bundles;
};

} // namespace shell::startup::testing
