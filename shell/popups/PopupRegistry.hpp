#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace shell::popups {

class Popup;

// The popups of later screens by name, held weakly: a destroyed one reads absent. Main thread
// only.
class PopupRegistry {
public:
    // Every Popup component in the subtree (inactive ones included), under its object's name.
    void AddBelow(const platform::engine::GameObject& root);
    // popup must implement Popup (else refused, logged). A later entry of a taken name
    // replaces the earlier one.
    void Add(std::string name, platform::engine::Component& popup);

    // The live popup of that name; null when there is none.
    [[nodiscard]] Popup* Find(std::string_view name) const;
    // Opens or closes it; false (logged) when there is none.
    bool Show(std::string_view name, bool active) const;
    // Closes every live one at once.
    void HideAllAtOnce() const;

private:
    struct Entry {
        std::string name;
        platform::engine::Handle<platform::engine::Component> component;
        Popup* popup = nullptr;
    };

    std::vector<Entry> entries_;
};

} // namespace shell::popups
