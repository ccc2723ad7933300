#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Text.hpp"
#include "shell/language/LanguageController.hpp"

#include <string>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::language {

// Shows the language table's text for a key on the label of its object. When it wakes it finds
// the label and, unless `id` is empty, sets it to LanguageController::GetText(id); it does so
// again whenever the language changes, also while its object is inactive, so a panel shown
// later reads right. An empty `id` leaves the label as the scene wrote it. Without a label on
// its object it logs once and does nothing. Main thread only.
class UIText : public platform::engine::Component {
public:
    UIText() = default;
    // A copy (Instantiate) keeps the key and subscribes when it wakes.
    UIText(const UIText& other) : Component(other), id(other.id) {}
    UIText& operator=(const UIText&) = delete;

    // The scene-file type "UIText": field "id".
    static void Register(platform::ui::ComponentRegistry& registry);

    // The key; a scene setting.
    std::string id;
    // The label the component sits on, from Awake on.
    platform::engine::Handle<platform::ui::Text> text;

protected:
    void Awake() override;
    // Whether a key sets the label.
    [[nodiscard]] virtual bool Shows(const std::string& key) const { return !key.empty(); }

private:
    void ShowText();

    LanguageController::Subscription languageChanged_;
};

} // namespace shell::language
