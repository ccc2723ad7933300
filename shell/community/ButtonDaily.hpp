#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Controller.hpp"

#include <array>
#include <string>

namespace platform::ui {
class ComponentRegistry;
class Image;
class Text;
} // namespace platform::ui

namespace shell::community {

// One day cell of the check-in calendar: its label, its own picture, a chest and a check
// mark, in one of three states (a missed day, a checked-in day, a day to come). Sprite pairs
// from the scene: "calendaSprite" (the cell: normal, missed), "checkSprite" (the mark:
// checked, missed), "chestSprite" (the chest: taken, to come). Main thread only.
class ButtonDaily final : public platform::ui::Controller {
public:
    // The chest of a checked-in day is drawn at this alpha.
    static constexpr float TakenChestAlpha = 128.0f / 255.0f;

    // The scene-file type "ButtonDaily": the three sprite pairs; parts "dayText",
    // "checkedImage", "chestImage" (the cell's own image is taken from its object).
    static void Register(platform::ui::ComponentRegistry& registry);

    std::array<std::string, 2> calendaSprite;
    std::array<std::string, 2> checkSprite;
    std::array<std::string, 2> chestSprite;

    // "Ngày " and the day.
    void SetInfo(int day);
    void Miss();
    void Checked();
    // The check mark is left as it was.
    void Future();

protected:
    void OnAwake() override;

private:
    platform::engine::Handle<platform::ui::Text> dayText;
    platform::engine::Handle<platform::ui::Image> checkedImage;
    platform::engine::Handle<platform::ui::Image> chestImage;
    // The cell's own picture.
    platform::engine::Handle<platform::ui::Image> img;
};

} // namespace shell::community
