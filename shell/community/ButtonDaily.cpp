/*
 * Draws one calendar cell by swapping sprites and switching its chest and check mark on or off.
 * The scene loader fills the sprite pairs and parts, OnAwake finds the cell's own image, and the
 * free-gold page then sets the label and picks a state. A cell can go from one state to another,
 * for example from to come to checked after a check-in, so the states set sprites and colours
 * afresh instead of relying on the previous look.
 */
#include "shell/community/ButtonDaily.hpp"

#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/SceneFields.hpp"

namespace shell::community {

using platform::engine::Handle;

namespace {

// Activates the object as well as setting sprite and colour, because Miss switches the chest's
// object off and a later state has to bring it back. An unbound image is skipped.
void ShowMark(const Handle<platform::ui::Image>& image, const std::string& sprite, platform::ui::Color colour) {
    if (auto* live = image.Get()) {
        live->gameObject().SetActive(true);
        live->SetSprite(sprite);
        live->SetColor(colour);
    }
}

} // namespace

void ButtonDaily::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<ButtonDaily>("ButtonDaily")
        .Custom("calendaSprite", [](ButtonDaily& cell,
                                    platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, cell.calendaSprite); })
        .Custom("checkSprite", [](ButtonDaily& cell,
                                  platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, cell.checkSprite); })
        .Custom("chestSprite", [](ButtonDaily& cell,
                                  platform::ui::FieldReader& reader) { return fields::ReadSprites(reader, cell.chestSprite); })
        .Part("dayText", &ButtonDaily::dayText)
        .Part("checkedImage", &ButtonDaily::checkedImage)
        .Part("chestImage", &ButtonDaily::chestImage);
}

void ButtonDaily::OnAwake() {
    // The image sits on the cell's own object, so it is looked up here and not bound as a part.
    // Without one the handle stays empty.
    if (auto* own = gameObject().Get<platform::ui::Image>()) {
        img = Handle<platform::ui::Image>(*own);
    }
}

void ButtonDaily::SetInfo(int day) { parts::SetText(dayText, "Ngày " + std::to_string(day)); }

void ButtonDaily::Miss() {
    parts::SetSprite(img, calendaSprite[1]);
    if (auto* chest = chestImage.Get()) {
        chest->gameObject().SetActive(false);
    }
    ShowMark(checkedImage, checkSprite[1], platform::ui::Color::White());
}

void ButtonDaily::Checked() {
    parts::SetSprite(img, calendaSprite[0]);
    // The alpha is 128/255, about one half, and marks the chest as taken; Future sets full white
    // again.
    ShowMark(chestImage, chestSprite[0], platform::ui::Color::White().WithAlpha(TakenChestAlpha));
    ShowMark(checkedImage, checkSprite[0], platform::ui::Color::White());
}

void ButtonDaily::Future() {
    parts::SetSprite(img, calendaSprite[0]);
    ShowMark(chestImage, chestSprite[1], platform::ui::Color::White());
}

} // namespace shell::community
