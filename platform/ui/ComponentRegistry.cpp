/*
 * Looks up component types by name or C++ type and uses what they declare. Types sit in one list
 * in order of registration, and searches take the first match. FindMethod tests an object's live
 * components against that list, and BindParts resolves a controller's declared paths into its
 * handles, collecting error lines instead of stopping.
 */
#include "platform/ui/ComponentRegistry.hpp"

#include "platform/engine/Scene.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/ObjectPath.hpp"

namespace platform::ui {

// ComponentRegistry.hpp includes ComponentType.hpp, so the templates there reach the registry
// through this function instead of its definition.
std::string detail::LabelOf(const LoadContext& context, std::type_index type) { return context.registry().Label(type); }

namespace {

// Empty when the object is in no scene.
std::vector<engine::GameObject*> RootsOf(const engine::GameObject& object) {
    std::vector<engine::GameObject*> roots;
    if (const engine::Scene* scene = object.scene()) {
        for (int i = 0; i < scene->rootCount(); ++i) {
            roots.push_back(scene->GetRoot(i));
        }
    }
    return roots;
}

} // namespace

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    for (const auto& type : types_) {
        if (type->name == name) {
            return type.get();
        }
    }
    return nullptr;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
    for (const auto& info : types_) {
        // A type registered under two names is found under the one that comes first in the list.
        if (info->type == type) {
            return info.get();
        }
    }
    return nullptr;
}

std::string ComponentRegistry::Label(std::type_index type) const {
    if (type == typeid(engine::GameObject)) {
        return "an object";
    }
    const ComponentTypeInfo* info = Find(type);
    if (info == nullptr || info->name.empty()) {
        return "a component";
    }
    const char first = info->name.front();
    // Only capitals count: "Image" gives "an Image", "Button" gives "a Button".
    const bool vowel = first == 'A' || first == 'E' || first == 'I' || first == 'O' || first == 'U';
    return (vowel ? "an " : "a ") + info->name;
}

ComponentRegistry::FoundMethod ComponentRegistry::FindMethod(const engine::GameObject& object, std::string_view method,
                                                             std::string_view typeName) const {
    for (const auto& component : object.components()) {
        if (component->IsDestroyed()) {
            continue;
        }
        for (const auto& type : types_) {
            // The test is a dynamic cast, so an operation declared for a base type is also found
            // on a component derived from it. The component order decides first, the registration
            // order second.
            if ((!typeName.empty() && type->name != typeName) || !type->isInstance(*component)) {
                continue;
            }
            if (const auto found = type->methods.find(method); found != type->methods.end()) {
                return {component.get(), &found->second};
            }
        }
    }
    return {};
}

std::vector<std::string> ComponentRegistry::BindParts(Controller& controller) const {
    std::vector<std::string> missing;
    // typeid on the reference gives the controller's actual class, so parts declared only for its
    // base class are not bound.
    const ComponentTypeInfo* info = Find(typeid(controller));
    if (info == nullptr) {
        return missing;
    }
    engine::GameObject& object = controller.gameObject();
    const auto roots = RootsOf(object);
    for (const PartInfo& part : info->parts) {
        engine::GameObject* found = path::Find(object, part.path, roots);
        // An object that exists but lacks the wanted component counts as missing too.
        if (found == nullptr || !part.fits(*found)) {
            missing.push_back(info->name + " on \"" + path::Of(object) + "\": no " + Label(part.type) + " at \"" +
                              part.path + "\"");
            found = nullptr;
        }
        // Called with null as well, which empties the handle, so a part that is missing now cannot
        // keep an earlier target.
        part.bind(controller, found);
    }
    return missing;
}

ComponentTypeInfo& ComponentRegistry::Store(std::unique_ptr<ComponentTypeInfo> info) {
    for (auto& type : types_) {
        if (type->name == info->name) {
            // The new info takes the old one's place in the search order. The old one is
            // destroyed, so pointers and references to it end here.
            type = std::move(info);
            return *type;
        }
    }
    // The list holds pointers, so references to stored infos stay valid when it grows.
    types_.push_back(std::move(info));
    return *types_.back();
}

} // namespace platform::ui
