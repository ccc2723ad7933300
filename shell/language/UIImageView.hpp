#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Image.hpp"
#include "shell/language/LanguageController.hpp"

#include <string>

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::language {

// Shows the picture of the language in force on the image of its object: when it wakes, and
// again whenever the language changes (also while inactive), the image takes sprVi, sprEn or
// sprTh for vi, en or th when that one is set, and keeps its picture otherwise. With
// isNaviteSize the image then takes its picture's native size, changed or not. Without an
// image on its object it logs once and does nothing. Main thread only.
class UIImageView final : public platform::engine::Component {
public:
    UIImageView() = default;
    // A copy (Instantiate) keeps the settings and subscribes when it wakes.
    UIImageView(const UIImageView& other)
        : Component(other),
          sprVi(other.sprVi),
          sprEn(other.sprEn),
          sprTh(other.sprTh),
          isNaviteSize(other.isNaviteSize) {}
    UIImageView& operator=(const UIImageView&) = delete;

    // The scene-file type "UIImageView": sprites "sprVi", "sprEn", "sprTh" (names the sprite
    // catalogue knows) and "isNaviteSize".
    static void Register(platform::ui::ComponentRegistry& registry);

    // Sprite names per language; empty: none. Scene settings.
    std::string sprVi;
    std::string sprEn;
    std::string sprTh;
    bool isNaviteSize = false;
    // The image the component sits on, from Awake on.
    platform::engine::Handle<platform::ui::Image> image;

protected:
    void Awake() override;

private:
    void ShowPicture();

    LanguageController::Subscription languageChanged_;
};

} // namespace shell::language
