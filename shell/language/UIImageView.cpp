/*
 * Keeps the image on the component's object in step with the language. Register ties the
 * scene-file fields to the members; Awake finds the image, shows the picture once and subscribes,
 * and each later language change runs ShowPicture again. With no image, Awake returns before it
 * subscribes.
 */
#include "shell/language/UIImageView.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "shell/session/CPlayer.hpp"

namespace shell::language {
namespace {

using RozIz::client::Language;

// A field naming a sprite the catalogue must know.
auto SpriteField(std::string UIImageView::*member) {
    // The member pointer is captured, so one function serves the three sprite fields.
    return [member](UIImageView& view, platform::ui::FieldReader& reader) { return reader.ReadSprite(view.*member); };
}

} // namespace

void UIImageView::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<UIImageView>("UIImageView")
        .Custom("sprVi", SpriteField(&UIImageView::sprVi))
        .Custom("sprEn", SpriteField(&UIImageView::sprEn))
        .Custom("sprTh", SpriteField(&UIImageView::sprTh))
        .Field("isNaviteSize", &UIImageView::isNaviteSize);
}

void UIImageView::Awake() {
    platform::ui::Image* found = gameObject().Get<platform::ui::Image>();
    if (found == nullptr) {
        platform::log::Debug("UIImageView on \"" + gameObject().name() + "\" has no image");
        return;
    }
    image = platform::engine::Handle<platform::ui::Image>(*found);
    ShowPicture();
    languageChanged_ = LanguageController::Subscribe([self = platform::engine::Handle<UIImageView>(*this)] {
        if (UIImageView* live = self.Get()) {
            live->ShowPicture();
        }
    });
}

void UIImageView::ShowPicture() {
    platform::ui::Image* shown = image.Get();
    // The image can be destroyed while this component and its subscription live on.
    if (shown == nullptr) {
        return;
    }
    // Stays null for a language value outside the three cases; null and an empty name both leave
    // the picture alone.
    const std::string* sprite = nullptr;
    switch (RozIz::client::CPlayer::LANGUAGE) {
    case Language::vi:
        sprite = &sprVi;
        break;
    case Language::en:
        sprite = &sprEn;
        break;
    case Language::th:
        sprite = &sprTh;
        break;
    }
    if (sprite != nullptr && !sprite->empty()) {
        shown->SetSprite(*sprite);
    }
    if (isNaviteSize) {
        shown->SetNativeSize();
    }
}

} // namespace shell::language
