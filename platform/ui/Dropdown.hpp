#pragma once

#include "platform/ui/Text.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/UiEvent.hpp"

#include <string>
#include <vector>

namespace platform::ui {


// A choice of one option from a list. A click opens the list over everything on its canvas: a
// copy of the template object (an inactive child, laid out below the dropdown) with one copy
// of its item per option, named "Item <i>", each showing the option's text in its copy of
// itemText and its toggle on for the current value; a screen-wide blocker under the list closes
// it when pressed. Picking an item sets the value and closes the list. The item is the object
// with a Toggle above itemText in the template; items stack downwards by the item's height.
// onValueChanged tells the new index, only when it changes. Main thread only.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    struct Option {
        std::string text;
        std::string image;
    };

    UiEvent<int> onValueChanged;

    Dropdown() = default;
    // A copy starts closed.
    Dropdown(const Dropdown& other);
    Dropdown& operator=(const Dropdown&) = delete;

    [[nodiscard]] const std::vector<Option>& options() const { return options_; }
    // The value is kept in range without telling anyone.
    void SetOptions(std::vector<Option> options);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions() { SetOptions({}); }

    [[nodiscard]] int value() const { return value_; }
    // Clamped to the options.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    [[nodiscard]] Text* captionText() const { return captionText_.Get(); }
    void SetCaptionText(Text* caption);
    [[nodiscard]] engine::GameObject* itemTemplate() const { return template_.Get(); }
    void SetTemplate(engine::GameObject* listTemplate);
    [[nodiscard]] Text* itemText() const { return itemText_.Get(); }
    void SetItemText(Text* text);

    [[nodiscard]] bool IsExpanded() const { return static_cast<bool>(list_); }
    // The open list; null when closed.
    [[nodiscard]] engine::GameObject* list() const { return list_.Get(); }
    void Show();
    void Hide();
    void RefreshShownValue();

    void OnPointerClick(const PointerEventData& data) override;
    void OnCloned(const engine::CloneMap& copies) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    [[nodiscard]] int Clamped(int value) const;
    void FillItems(engine::GameObject& list);

    std::vector<Option> options_;
    int value_ = 0;
    engine::Handle<Text> captionText_;
    engine::Handle<engine::GameObject> template_;
    engine::Handle<Text> itemText_;
    engine::Handle<engine::GameObject> list_;
    engine::Handle<engine::GameObject> blocker_;
};

} // namespace platform::ui
