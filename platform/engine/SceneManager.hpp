#pragma once

#include "platform/engine/AsyncOp.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Scene.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::engine {

class Engine;
class GameObject;

// The scenes by name and the two loaded ones: the active scene and the persistent scene that
// DontDestroyOnLoad objects move to. Before any load the active scene is an empty one named "".
//
// LoadScene works in single mode at the end of the frame it is asked in (after the destroy
// queue): the new scene is built (not loaded, nothing wakes); on a build error the old scene
// stays and the operation fails with the text; otherwise the old scene is disabled and
// destroyed (OnDisable everywhere, then OnDestroy), the new one becomes active and wakes
// (depth first in file order, by WakeOrder), and then the operation is done and the callback
// runs, before any Start of the new scene. Main thread only.
class SceneManager {
public:
    // Fills a fresh scene; returns an error text when it cannot.
    using Builder = std::function<std::optional<std::string>(Scene& scene)>;

    explicit SceneManager(Engine& engine);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    ~SceneManager();

    // A later registration of a name replaces the earlier one.
    void Register(std::string name, Builder builder);
    [[nodiscard]] bool IsRegistered(std::string_view name) const;

    // An unknown name fails at once with "unknown scene \"<name>\"" (logged). onLoaded runs
    // only on success.
    AsyncHandle<Nothing> LoadScene(std::string_view name, std::function<void()> onLoaded = {});

    [[nodiscard]] Scene& activeScene() { return *active_; }
    [[nodiscard]] Scene& persistentScene() { return *persistent_; }
    // Moves the root of object into the persistent scene.
    void DontDestroyOnLoad(GameObject& object);
    // A path in the active scene, else in the persistent one.
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    // Every T in the loaded scenes (active first, depth first), or the first one; with
    // includeInactive also those on inactive objects and disabled ones.
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&found](Component& component) {
            if (auto* typed = dynamic_cast<T*>(&component)) {
                found.push_back(typed);
            }
        });
        return found;
    }
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        const auto found = FindObjectsOfType<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // The frame loop's side.
    void RunPendingLoads();
    // Disables and destroys both scenes (quitting).
    void UnloadAll();

private:
    struct PendingLoad {
        std::string name;
        AsyncHandle<Nothing> op;
        std::function<void()> onLoaded;
    };

    // Live components of the loaded scenes in that order; only active and enabled ones
    // unless includeInactive.
    void VisitComponents(bool includeInactive, const std::function<void(Component&)>& visit) const;
    void Unload(Scene& scene);
    void Load(PendingLoad& load);

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::vector<PendingLoad> pending_;
};

} // namespace platform::engine
