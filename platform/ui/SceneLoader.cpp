/*
 * Turns a parsed JSON document into live game objects, either as roots of a scene or as one
 * detached prefab object. Data runs from the "objects" array through Create, which makes one
 * object, to Fill, which applies its keys and calls Create again for children. Problems are
 * recorded in the shared context_ with their place, and the object loops stop once it has failed.
 * Finish comes last, because the deferred work and the part checks need the whole tree, and it
 * turns the recorded errors into the result. Counters and lists grow over the whole load, so one
 * loader serves one document.
 */
#include "platform/ui/SceneLoader.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/Ui.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform::ui {
namespace {

using json = nlohmann::ordered_json;

// The message in ApplyComponents spells this number out, as Create's message does for MaxName, so
// limit and text have to change together.
constexpr std::size_t MaxComponents = 64;
constexpr std::size_t MaxName = 256;

// "prefab" is not listed because Fill skips that key before it asks here.
bool IsPlacementKey(const std::string& key) {
    return key == "name" || key == "active" || key == "rect" || key == "localPosition" || key == "localRotation" ||
           key == "localScale" || key == "sortingLayer" || key == "sortingOrder";
}

} // namespace

SceneLoader::SceneLoader(Ui& ui, std::string label)
    : ui_(ui), context_(std::move(label), ui.engine().sprites(), ui.audio(), ui.components(), ui.files()) {}

// Returns null for a wrong outer shape. A stray top-level key still yields the array, but the
// recorded failure keeps BuildScene's loop from creating anything.
const json* SceneLoader::Objects(const json& document) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        context_.Fail("(file)", "expected {\"objects\": [...]}");
        return nullptr;
    }
    for (const auto& [key, value] : document.items()) {
        if (key != "objects") {
            context_.Fail("(file)", "unknown key \"" + key.substr(0, 64) + "\"");
        }
    }
    return &document["objects"];
}

// Objects are built in file order until the first failure; roots made by then stay in the scene,
// as nothing here removes them. An empty optional means success.
std::optional<std::string> SceneLoader::BuildScene(const json& document, engine::Scene& scene) {
    if (const json* objects = Objects(document)) {
        std::vector<engine::GameObject*> roots;
        for (std::size_t i = 0; i < objects->size() && !context_.failed(); ++i) {
            if (engine::GameObject* root = Create((*objects)[i], nullptr, &scene, "objects[" + std::to_string(i) + "]", 1, nullptr)) {
                roots.push_back(root);
            }
        }
        context_.SetRoots(std::move(roots));
    }
    return Finish();
}

// Fails for an empty array as well as for two or more objects. Create stores the object in out
// before its keys are applied, so out can be set even when an error text is returned; callers must
// go by the text.
std::optional<std::string> SceneLoader::BuildPrefab(const json& document, std::shared_ptr<engine::GameObject>& out) {
    if (const json* objects = Objects(document)) {
        if (objects->size() != 1) {
            context_.Fail("(file)", "expected a prefab of exactly one object in \"objects\"");
        } else if (Create((*objects)[0], nullptr, nullptr, "objects[0]", 1, &out) != nullptr) {
            context_.SetRoots({out.get()});
        }
    }
    return Finish();
}

// Returns null if the spec is refused before an object exists. Once it exists it is returned even
// if Fill records errors, so success has to be read from the context. Depth is 1 for top objects
// and grows by one per level of children.
engine::GameObject* SceneLoader::Create(const json& spec, engine::GameObject* parent, engine::Scene* scene,
                                        const std::string& where, int depth, std::shared_ptr<engine::GameObject>* detached) {
    if (depth > SceneFiles::MaxDepth) {
        context_.Fail(where, "expected at most " + std::to_string(SceneFiles::MaxDepth) + " levels of children");
        return nullptr;
    }
    // Counts over the whole load, before the spec is looked at: with a limit of N, the Nth object
    // passes and the next one fails. A prefab instance counts as one, however many objects the
    // prefab holds.
    if (++objects_ > SceneFiles::MaxObjects) {
        context_.Fail(where, "expected at most " + std::to_string(SceneFiles::MaxObjects) + " objects in a file");
        return nullptr;
    }
    if (!spec.is_object()) {
        context_.Fail(where, std::string("expected an object {\"name\": ...}, got ") + FieldReader::KindOf(spec));
        return nullptr;
    }
    const bool fromPrefab = spec.contains("prefab");
    // The type test has to come first, since get_ref throws when the value is not a string.
    const bool named = spec.contains("name") && spec["name"].is_string() && !spec["name"].get_ref<const std::string&>().empty() &&
                       spec["name"].get_ref<const std::string&>().size() <= MaxName &&
                       spec["name"].get_ref<const std::string&>().find('/') == std::string::npos;
    // A name may be absent only next to "prefab": {"prefab": "Row"} passes, while {"prefab":
    // "Row", "name": ""} fails, and so does a spec with neither key.
    if (!named && !(fromPrefab && !spec.contains("name"))) {
        context_.Fail(where, "expected \"name\": a text of 1 to 256 characters without \"/\"");
        return nullptr;
    }
    engine::GameObject* object = nullptr;
    if (fromPrefab) {
        if (!spec["prefab"].is_string()) {
            context_.Fail(where, "expected \"prefab\": a prefab's name");
            return nullptr;
        }
        const auto prefab = ui_.files().Prefab(spec["prefab"].get<std::string>());
        if (prefab.prefab == nullptr) {
            context_.Fail(where, "prefab \"" + spec["prefab"].get<std::string>() + "\" did not load:\n" + prefab.error);
            return nullptr;
        }
        // The parent wins over the scene. With both null this is the top object of a prefab file,
        // which has to be an object of its own.
        if (parent != nullptr) {
            object = &engine::Instantiate(*prefab.prefab, *parent);
        } else if (scene != nullptr) {
            object = &engine::Instantiate(*prefab.prefab, *scene);
        } else {
            context_.Fail(where, "expected a prefab's own object, not an instance of another prefab");
            return nullptr;
        }
        // Without a "name" key the instance keeps the name it has after Instantiate.
        if (named) {
            object->SetName(spec["name"].get<std::string>());
        }
    } else {
        // The check above guarantees a valid name here. When parent and scene are both null,
        // detached must not be null, since the new object is stored through it.
        std::string name = spec["name"].get<std::string>();
        if (parent != nullptr) {
            object = &parent->CreateChild(std::move(name));
        } else if (scene != nullptr) {
            object = &scene->CreateRoot(std::move(name));
        } else {
            *detached = engine::GameObject::CreateDetached(ui_.engine(), std::move(name));
            object = detached->get();
        }
    }
    // From here on errors are located by the object's path instead of its index in the file, so
    // this has to follow the naming.
    Fill(spec, *object, path::Of(*object), depth, fromPrefab);
    return object;
}

// Applies the keys in the order of the file, which ordered_json keeps. A bad key is recorded and
// the loop goes on, so one load can report several mistakes in an object.
void SceneLoader::Fill(const json& spec, engine::GameObject& object, const std::string& where, int depth,
                       bool prefabInstance) {
    // Held back until the loop ends, so that components and children are in place before the
    // object is switched. Without the key the object is set active, a prefab instance included.
    bool active = true;
    for (const auto& [key, value] : spec.items()) {
        const std::string at = where + "." + key;
        FieldReader reader(value, at, context_);
        if (key == "name" || key == "prefab") {
            continue;
        }
        // Unknown keys on an instance end here too, so they get this message and not the one at
        // the end of the chain.
        if (prefabInstance && !IsPlacementKey(key)) {
            context_.Fail(at, "a prefab instance takes only its name, active, rect, transform and sorting");
            continue;
        }
        engine::Transform& transform = object.transform();
        if (key == "active") {
            reader.Read(active);
        } else if (key == "rect") {
            ApplyRect(value, object, at);
        } else if (key == "localPosition") {
            Vec3 position;
            if (reader.Read(position)) {
                transform.SetLocalPosition(position);
            }
        } else if (key == "localRotation") {
            float degrees = 0.0f;
            if (reader.Read(degrees)) {
                transform.SetLocalRotation(degrees);
            }
        } else if (key == "localScale") {
            Vec3 scale{1, 1, 1};
            float uniform = 1.0f;
            // One number scales all axes, so 2 gives (2, 2, 2). Otherwise z counts only when three
            // values are given: [2, 3], once the reader accepts it, gives (2, 3, 1).
            if (value.is_number() ? reader.Read(uniform) : reader.Read(scale)) {
                transform.SetLocalScale(value.is_number() ? Vec3{uniform, uniform, uniform}
                                                          : Vec3{scale.x, scale.y, value.size() == 3 ? scale.z : 1.0f});
            }
        } else if (key == "sortingLayer" || key == "sortingOrder") {
            int sorting = 0;
            if (reader.Read(sorting)) {
                // SetSorting takes both values, so the one this key does not name is read back
                // from the object; the two keys may come in either order.
                object.SetSorting(key == "sortingLayer" ? sorting : object.sortingLayer(),
                                  key == "sortingOrder" ? sorting : object.sortingOrder());
            }
        } else if (key == "components") {
            ApplyComponents(value, object, where + " components");
        } else if (key == "children") {
            if (!value.is_array()) {
                reader.Fail("an array of objects");
                continue;
            }
            // The children get this object as parent and no scene. A failure recorded earlier,
            // even in this object's own components, leaves them unbuilt.
            for (std::size_t i = 0; i < value.size() && !context_.failed(); ++i) {
                Create(value[i], &object, nullptr, at + "[" + std::to_string(i) + "]", depth + 1, nullptr);
            }
        } else {
            context_.Fail(at, "unknown key (expected name, active, rect, localPosition, localRotation, localScale, "
                              "sortingLayer, sortingOrder, components, children or prefab)");
        }
    }
    object.SetActive(active);
}

// Keys apply in file order, so the later one wins where they overlap: {"anchor": [0, 0],
// "anchorMax": [1, 0]} ends with min (0, 0) and max (1, 0), while the reverse order leaves both at
// (0, 0).
void SceneLoader::ApplyRect(const json& rect, engine::GameObject& object, const std::string& where) {
    if (!rect.is_object()) {
        FieldReader(rect, where, context_).Fail("an object of anchorMin, anchorMax, anchor, pivot, anchoredPosition, sizeDelta");
        return;
    }
    engine::Transform& transform = object.transform();
    transform.MakeRect();
    // A rect of a file sits at its anchors unless it says otherwise; MakeRect alone would keep
    // the object's old place, which is off by the parent's pivot when that is not centred.
    transform.SetAnchoredPosition({0, 0});
    for (const auto& [key, value] : rect.items()) {
        FieldReader reader(value, where + "." + key, context_);
        Vec2 v;
        if (key != "anchorMin" && key != "anchorMax" && key != "anchor" && key != "pivot" && key != "anchoredPosition" &&
            key != "sizeDelta") {
            context_.Fail(where + "." + key, "unknown key (expected anchorMin, anchorMax, anchor, pivot, anchoredPosition or sizeDelta)");
            continue;
        }
        if (!reader.Read(v)) {
            continue;
        }
        if (key == "anchorMin") {
            transform.SetAnchors(v, transform.anchorMax());
        } else if (key == "anchorMax") {
            transform.SetAnchors(transform.anchorMin(), v);
        } else if (key == "anchor") {
            transform.SetAnchors(v, v);
        } else if (key == "pivot") {
            transform.SetPivot(v);
        } else if (key == "anchoredPosition") {
            transform.SetAnchoredPosition(v);
        } else {
            transform.SetSizeDelta(v);
        }
    }
}

// Works in two passes: the first matches entries to their registered types, the second creates the
// components. A bad entry is recorded and left out, and the others are still created.
void SceneLoader::ApplyComponents(const json& list, engine::GameObject& object, const std::string& where) {
    if (!list.is_array() || list.size() > MaxComponents) {
        FieldReader(list, where, context_).Fail("an array of at most 64 components");
        return;
    }
    // Points into the document and the registry instead of copying, so both have to stay put until
    // the last loop is done.
    std::vector<std::pair<const json*, const ComponentTypeInfo*>> ordered;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& spec = list[i];
        const std::string at = where + "[" + std::to_string(i) + "]";
        if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string()) {
            context_.Fail(at, "expected {\"type\": name, fields...}");
            continue;
        }
        const std::string& typeName = spec["type"].get_ref<const std::string&>();
        const ComponentTypeInfo* type = context_.registry().Find(typeName);
        if (type == nullptr) {
            context_.Fail(at, "unknown component \"" + typeName.substr(0, 64) + "\"");
            continue;
        }
        ordered.emplace_back(&spec, type);
    }
    // Modifiers first: they act on the drawing of everything after them on the object.
    std::stable_partition(ordered.begin(), ordered.end(), [](const auto& entry) { return entry.second->modifier; });
    for (const auto& [spec, type] : ordered) {
        ApplyComponent(*spec, *type, object, path::Of(object) + " " + type->name);
    }
}

// The component is created before its fields are read, so a field the file leaves out keeps the
// value it had after create.
void SceneLoader::ApplyComponent(const json& spec, const ComponentTypeInfo& type, engine::GameObject& object,
                                 const std::string& where) {
    engine::Component& component = type.create(object);
    for (const auto& [key, value] : spec.items()) {
        if (key == "type") {
            continue;
        }
        FieldReader reader(value, where + "." + key, context_);
        // Handled before the field table is asked, for every type alike; a table entry with this
        // name would not be reached.
        if (key == "enabled") {
            bool enabled = true;
            if (reader.Read(enabled)) {
                component.SetEnabled(enabled);
            }
            continue;
        }
        const auto field = type.fields.find(key);
        if (field == type.fields.end()) {
            context_.Fail(where + "." + key, type.name + " has no such field");
            continue;
        }
        field->second(component, reader);
    }
    // Types without parts need no later check. The address of type is kept, so the registry's
    // entry has to outlive the load.
    if (!type.parts.empty()) {
        created_.push_back({engine::Handle<engine::Component>(component), &type, where});
    }
}

// Has to wait for the whole tree, since a part may sit on an object created after the component
// that wants it. Each part that is missing or does not fit gets its own error.
void SceneLoader::CheckParts() {
    for (const Created& created : created_) {
        // The handle yields null if the component no longer exists, and then there is nothing to
        // check.
        engine::Component* component = created.component.Get();
        if (component == nullptr) {
            continue;
        }
        for (const PartInfo& part : created.type->parts) {
            engine::GameObject* found = context_.Find(component->gameObject(), part.path);
            if (found == nullptr || !part.fits(*found)) {
                context_.Fail(created.where, "expected " + context_.registry().Label(part.type) + " at \"" + part.path +
                                                 "\"" + (found == nullptr ? ", found no object" : ", found an object without it"));
            }
        }
    }
}

// After a failed build both steps are skipped, so a partial tree does not add follow-up errors. If
// the deferred work fails, CheckParts still runs and its errors join the same text.
std::optional<std::string> SceneLoader::Finish() {
    if (!context_.failed()) {
        context_.RunDeferred();
        CheckParts();
    }
    if (!context_.failed()) {
        return std::nullopt;
    }
    std::string text;
    for (const std::string& line : context_.errors()) {
        text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

} // namespace platform::ui
