#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/LoadContext.hpp"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::engine {
class Component;
class GameObject;
class Scene;
}

namespace platform::ui {

class Ui;
struct ComponentTypeInfo;

// One load of one scene or prefab document (see SceneFiles): builds the objects with their
// rects, transforms and components, then resolves references and wired calls and checks
// controller parts. Returns the errors joined by line feeds. Main thread only.
class SceneLoader {
public:
    SceneLoader(Ui& ui, std::string label);

    [[nodiscard]] std::optional<std::string> BuildScene(const nlohmann::ordered_json& document, engine::Scene& scene);
    [[nodiscard]] std::optional<std::string> BuildPrefab(const nlohmann::ordered_json& document,
                                                         std::shared_ptr<engine::GameObject>& out);

private:
    struct Created {
        engine::Handle<engine::Component> component;
        const ComponentTypeInfo* type = nullptr;
        std::string where;
    };

    [[nodiscard]] const nlohmann::ordered_json* Objects(const nlohmann::ordered_json& document);
    // A new object from spec as a child of parent, a root of scene, or (both null) detached.
    engine::GameObject* Create(const nlohmann::ordered_json& spec, engine::GameObject* parent, engine::Scene* scene,
                               const std::string& where, int depth, std::shared_ptr<engine::GameObject>* detached);
    void Fill(const nlohmann::ordered_json& spec, engine::GameObject& object, const std::string& where, int depth,
              bool prefabInstance);
    void ApplyRect(const nlohmann::ordered_json& rect, engine::GameObject& object, const std::string& where);
    void ApplyComponents(const nlohmann::ordered_json& list, engine::GameObject& object, const std::string& where);
    void ApplyComponent(const nlohmann::ordered_json& spec, const ComponentTypeInfo& type, engine::GameObject& object,
                        const std::string& where);
    void CheckParts();
    [[nodiscard]] std::optional<std::string> Finish();

    Ui& ui_;
    LoadContext context_;
    int objects_ = 0;
    std::vector<Created> created_;
};

} // namespace platform::ui
