/*
 * Finds the label on its object, writes the text of its key there and subscribes, so that each
 * language change writes it again. Awake and ShowText also serve UIText2, which changes just the
 * virtual Shows test.
 */
#include "shell/language/UIText.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"

namespace shell::language {

void UIText::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<UIText>("UIText").Field("id", &UIText::id);
}

void UIText::Awake() {
    platform::ui::Text* label = gameObject().Get<platform::ui::Text>();
    if (label == nullptr) {
        platform::log::Debug("UIText on \"" + gameObject().name() + "\" has no label to show \"" + id + "\"");
        return;
    }
    text = platform::engine::Handle<platform::ui::Text>(*label);
    ShowText();
    languageChanged_ = LanguageController::Subscribe([self = platform::engine::Handle<UIText>(*this)] {
        if (UIText* live = self.Get()) {
            live->ShowText();
        }
    });
}

void UIText::ShowText() {
    platform::ui::Text* label = text.Get();
    // The label may be gone before the component, hence the lookup on every call.
    if (label != nullptr && Shows(id)) {
        label->SetText(LanguageController::GetText(id));
    }
}

} // namespace shell::language
