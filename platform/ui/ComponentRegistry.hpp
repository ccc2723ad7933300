#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/ui/ComponentType.hpp"
#include "platform/ui/ComponentTypeInfo.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform::ui {

class Controller;

// Component types by the names scene files use. The Ui holds one with every widget of
// platform/ui registered; screens add their controllers. Main thread only.
class ComponentRegistry {
public:
    // T must be default-constructible. A later registration of a name replaces the earlier one.
    template <class T>
    ComponentType<T> Register(std::string name) {
        static_assert(std::is_base_of_v<engine::Component, T>, "components derive from Component");
        auto info = std::make_unique<ComponentTypeInfo>();
        info->name = name;
        info->type = typeid(T);
        info->create = [](engine::GameObject& object) -> engine::Component& { return object.AddComponent<T>(); };
        info->isInstance = [](const engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        ComponentTypeInfo& stored = Store(std::move(info));
        return ComponentType<T>(stored);
    }

    [[nodiscard]] const ComponentTypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const ComponentTypeInfo* Find(std::type_index type) const;
    // The registered name of a type, else "a component".
    [[nodiscard]] std::string Label(std::type_index type) const;

    struct FoundMethod {
        engine::Component* component = nullptr;
        const MethodInfo* method = nullptr;
    };
    // The first component of the object (of the named type, when given) with that operation.
    [[nodiscard]] FoundMethod FindMethod(const engine::GameObject& object, std::string_view method,
                                         std::string_view typeName) const;

    // Binds the parts the controller's type declares; returns a line per part not found.
    std::vector<std::string> BindParts(Controller& controller) const;

private:
    ComponentTypeInfo& Store(std::unique_ptr<ComponentTypeInfo> info);

    std::vector<std::unique_ptr<ComponentTypeInfo>> types_;
};

} // namespace platform::ui
