/*
 * Walks slash-separated paths through the object tree one step at a time, and builds such a path
 * from an object by climbing its parents.
 */
#include "platform/ui/ObjectPath.hpp"

#include "platform/engine/GameObject.hpp"

namespace platform::ui::path {
namespace {

engine::GameObject* ChildNamed(const engine::GameObject& parent, std::string_view name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::GameObject* child = parent.GetChild(i);
        // Among children of the same name the first in order wins, so later ones cannot be reached
        // by name.
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

} // namespace

engine::GameObject* Find(engine::GameObject& from, std::string_view path, std::span<engine::GameObject* const> roots) {
    if (path.empty() || path == ".") {
        return &from;
    }
    engine::GameObject* at = &from;
    // For "/Root/a" this picks the root named Root and leaves "a" for the loop below; "/Root"
    // alone returns the root at once.
    if (path.front() == '/') {
        path.remove_prefix(1);
        const std::size_t slash = path.find('/');
        const std::string_view rootName = path.substr(0, slash);
        at = nullptr;
        for (engine::GameObject* root : roots) {
            if (root != nullptr && root->name() == rootName) {
                at = root;
                break;
            }
        }
        if (at == nullptr || slash == std::string_view::npos) {
            return at;
        }
        path.remove_prefix(slash + 1);
    }
    while (at != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        // Catches "a//b" and also a trailing slash, as in "a/".
        if (step.empty()) {
            return nullptr;
        }
        if (step == "..") {
            // Stepping above a root gives null, which ends the walk as not found.
            at = at->parent();
        } else if (step != ".") {
            at = ChildNamed(*at, step);
        }
        if (slash == std::string_view::npos) {
            return at;
        }
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

// The result has no leading slash, so Find would take it as relative; put "/" in front to look it
// up from the roots.
std::string Of(const engine::GameObject& object) {
    std::string text = object.name();
    for (const engine::GameObject* at = object.parent(); at != nullptr; at = at->parent()) {
        text = at->name() + "/" + text;
    }
    return text;
}

} // namespace platform::ui::path
