// Scene-file fields of the widgets the player presses.
#include "platform/ui/BuiltinComponents.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/SelectableFields.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

#include <nlohmann/json.hpp>

namespace platform::ui::detail {
namespace {

// Reads the options, each either a plain text or an object with a text and an optional image; both
// forms can stand in one list, as in ["Low", {"text": "High", "image": "star"}]. An empty array is
// accepted and gives no options.
bool ReadOptions(Dropdown& dropdown, FieldReader& reader) {
    const auto& list = reader.json();
    if (!list.is_array() || list.size() > 10000) {
        return reader.Fail("an array of texts or {\"text\", \"image\"}");
    }
    std::vector<Dropdown::Option> options;
    for (const auto& item : list) {
        Dropdown::Option option;
        if (item.is_string()) {
            option.text = item.get<std::string>();
        } else if (item.is_object() && item.contains("text") && item["text"].is_string() &&
                   (!item.contains("image") || item["image"].is_string())) {
            // The branch condition has already made sure that text exists and is a string. Both
            // matter: looking up a missing key in const json is undefined behavior, and get throws
            // on another type.
            option.text = item["text"].get<std::string>();
            // A missing image becomes an empty string. An image of another type never gets here,
            // as value() would throw on it.
            option.image = item.value("image", std::string());
        } else {
            // One bad item refuses the whole list, and the dropdown keeps its earlier options
            // because SetOptions hasn't run yet.
            return reader.Fail("an array of texts or {\"text\", \"image\"}");
        }
        options.push_back(std::move(option));
    }
    dropdown.SetOptions(std::move(options));
    return true;
}

// Registers the widgets that share the selectable fields, and ToggleGroup along with Toggle. Each
// builder sits in a variable because the shared helpers are given it before the widget adds its
// own entries.
void RegisterSelectables(ComponentRegistry& registry) {
    auto button = registry.Register<Button>("Button");
    ButtonFields(button);

    auto toggle = registry.Register<Toggle>("Toggle");
    SelectableFields(toggle);
    // The field goes through the WithoutNotify setter and the wired method through SetIsOn,
    // because a starting state in a file isn't a change to report. Slider, Dropdown and InputField
    // split their value in the same way; keep to this when adding a widget with a value.
    toggle.Field("isOn", &Toggle::SetIsOnWithoutNotify)
        .Ref("group", &Toggle::SetGroup)
        .Ref("graphic", &Toggle::SetGraphic)
        .Event("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
    // ToggleGroup gets no selectable fields. Toggles name their group through their own group
    // reference, so the group lists no members here.
    registry.Register<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::SetAllowSwitchOff);

    auto slider = registry.Register<Slider>("Slider");
    SelectableFields(slider);
    // The fill and handle are references to other things in the scene, so they are registered with
    // Ref and not with Field.
    slider.Field("minValue", &Slider::SetMinValue)
        .Field("maxValue", &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::SetWholeNumbers)
        .Field("value", &Slider::SetValueWithoutNotify)
        .Enum("direction", &Slider::SetDirection,
              {{"LeftToRight", Slider::Direction::LeftToRight},
               {"RightToLeft", Slider::Direction::RightToLeft},
               {"BottomToTop", Slider::Direction::BottomToTop},
               {"TopToBottom", Slider::Direction::TopToBottom}})
        .Ref("fillRect", &Slider::SetFillRect)
        .Ref("handleRect", &Slider::SetHandleRect)
        .Event("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);

    auto dropdown = registry.Register<Dropdown>("Dropdown");
    SelectableFields(dropdown);
    // The options need a custom reader because an item can take two forms. The caption, template
    // and item text are references to parts built elsewhere in the scene.
    dropdown.Custom("options", ReadOptions)
        .Field("value", &Dropdown::SetValueWithoutNotify)
        .Ref("captionText", &Dropdown::SetCaptionText)
        .Ref("template", &Dropdown::SetTemplate)
        .Ref("itemText", &Dropdown::SetItemText)
        .Event("onValueChanged", &Dropdown::onValueChanged)
        .Method("SetValue", &Dropdown::SetValue);

    auto input = registry.Register<InputField>("InputField");
    SelectableFields(input);
    input.Field("text", &InputField::SetTextWithoutNotify)
        .Field("characterLimit", &InputField::SetCharacterLimit)
        .Enum("contentType", &InputField::SetContentType,
              {{"Standard", InputField::ContentType::Standard},
               {"IntegerNumber", InputField::ContentType::IntegerNumber},
               {"Alphanumeric", InputField::ContentType::Alphanumeric},
               {"Password", InputField::ContentType::Password}})
        .Custom("asteriskChar",
                [](InputField& field, FieldReader& reader) {
                    std::string mask;
                    // Exactly one byte from 0x21 to 0x7E is taken, that is "!" to "~". A space
                    // (0x20) is refused, and so is "é", which is two bytes in UTF-8. The size is
                    // tested before the character, so an empty text is refused too.
                    if (!reader.Read(mask) || mask.size() != 1 || mask[0] < 0x21 || mask[0] > 0x7E) {
                        return reader.Fail("one printable ASCII character");
                    }
                    // Reached only with a good character; after a refusal the field keeps the mask
                    // it had.
                    field.SetAsteriskChar(mask[0]);
                    return true;
                })
        .Ref("textComponent", &InputField::SetTextComponent)
        .Ref("placeholder", &InputField::SetPlaceholder)
        .Field("caretColor", &InputField::SetCaretColor)
        .Field("selectionColor", &InputField::SetSelectionColor)
        .Event("onValueChanged", &InputField::onValueChanged)
        .Event("onSubmit", &InputField::onSubmit)
        .Event("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField);
}

} // namespace

// Registers the selectable widgets, then ScrollRect, which takes none of the selectable fields.
// The scroll positions are offered only as methods, so wired calls can move the content but no
// field here sets a starting position. StopMovement takes no value, while the two position methods
// take one each.
void RegisterWidgets(ComponentRegistry& registry) {
    RegisterSelectables(registry);
    registry.Register<ScrollRect>("ScrollRect")
        .Ref("content", &ScrollRect::SetContent)
        .Ref("viewport", &ScrollRect::SetViewport)
        .Field("horizontal", &ScrollRect::SetHorizontal)
        .Field("vertical", &ScrollRect::SetVertical)
        .Enum("movementType", &ScrollRect::SetMovementType,
              {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
               {"Elastic", ScrollRect::MovementType::Elastic},
               {"Clamped", ScrollRect::MovementType::Clamped}})
        .Field("elasticity", &ScrollRect::SetElasticity)
        .Field("inertia", &ScrollRect::SetInertia)
        .Field("decelerationRate", &ScrollRect::SetDecelerationRate)
        .Field("scrollSensitivity", &ScrollRect::SetScrollSensitivity)
        .Event("onValueChanged", &ScrollRect::onValueChanged)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

} // namespace platform::ui::detail
