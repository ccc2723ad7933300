/*
 * Keeps a list of popups by name and opens or closes them through the Popup interface. AddBelow
 * and Add fill the list; Find, Show and HideAllAtOnce go by the handle, so the entry of a
 * destroyed popup may stay in the list but is passed over.
 */
#include "shell/popups/PopupRegistry.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "shell/popups/Popup.hpp"

#include <algorithm>

namespace shell::popups {

void PopupRegistry::AddBelow(const platform::engine::GameObject& root) {
    for (Popup* popup : root.GetAllInChildren<Popup>(true)) {
        // Popup is no Component itself, so this casts across to the object's component side, which
        // supplies the name and the handle.
        if (auto* component = dynamic_cast<platform::engine::Component*>(popup)) {
            Add(component->gameObject().name(), *component);
        }
    }
}

void PopupRegistry::Add(std::string name, platform::engine::Component& popup) {
    auto* typed = dynamic_cast<Popup*>(&popup);
    if (typed == nullptr) {
        platform::log::Debug("popups: \"" + name + "\" is not a popup");
        return;
    }
    // Runs before name is moved into the new entry, and keeps names unique, so Find has at most
    // one match.
    std::erase_if(entries_, [&name](const Entry& entry) { return entry.name == name; });
    entries_.push_back({std::move(name), platform::engine::Handle<platform::engine::Component>(popup), typed});
}

Popup* PopupRegistry::Find(std::string_view name) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [name](const Entry& entry) { return entry.name == name; });
    // The raw popup pointer is valid only while the component lives, so the handle decides.
    return found != entries_.end() && found->component ? found->popup : nullptr;
}

bool PopupRegistry::Show(std::string_view name, bool active) const {
    Popup* popup = Find(name);
    if (popup == nullptr) {
        platform::log::Debug("popups: no popup \"" + std::string(name) + "\"");
        return false;
    }
    popup->Show(active);
    return true;
}

void PopupRegistry::HideAllAtOnce() const {
    for (const Entry& entry : entries_) {
        if (entry.component) {
            entry.popup->HideAtOnce();
        }
    }
}

} // namespace shell::popups
