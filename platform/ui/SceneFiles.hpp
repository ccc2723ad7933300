#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform::engine {
class GameObject;
class Scene;
}

namespace platform::ui {

struct AnimationSet;
class Ui;

// Screens as data: scene, prefab and skeleton files (JSON, the format in platform/ui/README.md)
// found by name under a root folder (<root>/<name>.json; names may hold folders, never "..").
// A scene file builds a scene's roots; a prefab file holds one object and loads as a template
// that never wakes, cached by name, for Instantiate and for "prefab" entries of other files.
// Anything wrong in a file (not JSON, a missing name, an unknown component, field or sprite, a
// reference or wired call that finds nothing, a controller part that is not there) fails the
// whole load with one line per fault: the file, the object's path, what was expected.
// Files are capped in size, depth and object count. Main thread only.
class SceneFiles {
public:
    static constexpr std::size_t MaxFileBytes = 8 * 1024 * 1024;
    static constexpr int MaxDepth = 64;
    static constexpr int MaxObjects = 100000;

    explicit SceneFiles(Ui& ui);
    SceneFiles(const SceneFiles&) = delete;
    SceneFiles& operator=(const SceneFiles&) = delete;
    ~SceneFiles();

    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

    // Registers sceneName with the engine's scene manager, built from the file fileName (the
    // scene's own name when empty) at each load.
    void RegisterScene(std::string sceneName, std::string fileName = {});
    // Fills scene (not loaded yet) from a file; the error text, or nothing.
    [[nodiscard]] std::optional<std::string> BuildScene(engine::Scene& scene, std::string_view fileName);

    struct PrefabResult {
        // Owned by this; lives until the SceneFiles goes.
        const engine::GameObject* prefab = nullptr;
        std::string error;
    };
    [[nodiscard]] PrefabResult Prefab(std::string_view name);

    struct AnimationsResult {
        std::shared_ptr<const AnimationSet> animations;
        std::string error;
    };
    // A skeleton file: {"animations": [clip, ...]}, cached by name.
    [[nodiscard]] AnimationsResult Animations(std::string_view name);

    // The parsed document of a file, or why there is none.
    struct Document {
        std::unique_ptr<nlohmann::ordered_json> json;
        std::string label;
        std::string error;
    };
    [[nodiscard]] Document Read(std::string_view name) const;

private:
    Ui& ui_;
    std::filesystem::path root_ = "assets/scenes";
    std::map<std::string, std::shared_ptr<engine::GameObject>, std::less<>> prefabs_;
    std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> animations_;
    // Prefabs being loaded, to refuse a prefab that holds itself.
    std::vector<std::string> loading_;
};

} // namespace platform::ui
