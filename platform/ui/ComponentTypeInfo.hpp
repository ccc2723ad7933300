#pragma once

#include "platform/ui/Argument.hpp"

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

namespace platform::engine {
class Component;
class GameObject;
}

namespace platform::ui {

class FieldReader;

// An operation that scene data may wire to an event: its parameter's kind and the call.
struct MethodInfo {
    ArgumentKind kind = ArgumentKind::None;
    std::function<void(engine::Component&, const Argument&)> invoke;
};

// A part a controller finds by path (from its own object; "/Root/..." from a root of its scene)
// when it wakes; the scene loader checks that it is there.
struct PartInfo {
    std::string path;
    std::type_index type = typeid(void);
    // Whether the object found has what the part needs.
    std::function<bool(const engine::GameObject&)> fits;
    std::function<void(engine::Component&, engine::GameObject*)> bind;
};

// What the registry knows of one component type.
struct ComponentTypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<engine::Component&(engine::GameObject&)> create;
    std::function<bool(const engine::Component&)> isInstance;
    std::map<std::string, std::function<bool(engine::Component&, FieldReader&)>, std::less<>> fields;
    std::map<std::string, MethodInfo, std::less<>> methods;
    std::vector<PartInfo> parts;
    // Made before the other components of its object (a canvas group, a rect mask), so that it
    // acts on their drawing.
    bool modifier = false;
};

} // namespace platform::ui
