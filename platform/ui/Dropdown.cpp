/*
 * Keeps a dropdown's chosen index and builds its list on demand. Show puts a blocker and a copy of
 * the template under the canvas object, and FillItems makes the item copies; picking one runs
 * SetValue, then Hide. The list counts as open for as long as list_ refers to a live object. Set
 * and SetOptions pass the index through Clamped, and RefreshShownValue copies the chosen text to
 * the caption.
 */
#include "platform/ui/Dropdown.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/Ui.hpp"

#include <algorithm>

namespace platform::ui {
namespace {

using engine::GameObject;

// The path of child below ancestor ("a/b"); empty when it is the ancestor.
std::string PathBelow(const GameObject& ancestor, const GameObject& child) {
    // Walks upwards, so each name goes in front: "Label" first, then "Item/Label".
    std::string path;
    for (const GameObject* at = &child; at != nullptr && at != &ancestor; at = at->parent()) {
        path = path.empty() ? at->name() : at->name() + "/" + path;
    }
    return path;
}

// An empty path stands for the root itself, matching what PathBelow gives for the ancestor.
GameObject* Below(GameObject& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

// Gives a rect fixed anchors at the centre of its parent, keeping its size and place.
void Unanchor(engine::Transform& rect) {
    // Size and place are read before the anchors change, since both are written back afterwards.
    // With the two anchors at one point, the size delta is the whole size and no longer depends on
    // the parent's.
    const Vec2 size{rect.rect().width, rect.rect().height};
    const Vec3 local = rect.localPosition();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetLocalPosition(local);
}

} // namespace

// list_ and blocker_ are left out, so a copy never closes the original's list. The other handles
// still refer to the original's objects until OnCloned remaps them.
Dropdown::Dropdown(const Dropdown& other)
    : Selectable(other),
      onValueChanged(other.onValueChanged),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      template_(other.template_),
      itemText_(other.itemText_) {}

void Dropdown::SetOptions(std::vector<Option> options) {
    options_ = std::move(options);
    // With value 5 and three new options the value becomes 2, and onValueChanged stays silent.
    value_ = Clamped(value_);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        options_.push_back({text, {}});
    }
    // Appending moves no index, but a dropdown that was empty now has text to show for value 0.
    RefreshShownValue();
}

void Dropdown::SetCaptionText(Text* caption) {
    captionText_ = caption != nullptr ? engine::Handle<Text>(*caption) : engine::Handle<Text>();
    RefreshShownValue();
}

void Dropdown::SetTemplate(GameObject* listTemplate) {
    template_ = listTemplate != nullptr ? engine::Handle<GameObject>(*listTemplate) : engine::Handle<GameObject>();
}

void Dropdown::SetItemText(Text* text) {
    itemText_ = text != nullptr ? engine::Handle<Text>(*text) : engine::Handle<Text>();
}

void Dropdown::Show() {
    GameObject* listTemplate = template_.Get();
    Ui* ui = Ui::Of(engine());
    Canvas* canvas = ui != nullptr ? ui->CanvasOf(gameObject()) : nullptr;
    if (IsExpanded() || listTemplate == nullptr || canvas == nullptr || !IsInteractable()) {
        return;
    }
    GameObject& root = canvas->gameObject();
    GameObject& blocker = root.CreateChild("Blocker");
    blocker.transform().MakeRect();
    // Anchors at opposite corners with a zero size delta make the blocker cover the whole canvas
    // rect.
    blocker.transform().SetAnchors({0, 0}, {1, 1});
    blocker.transform().SetSizeDelta({0, 0});
    blocker.AddComponent<Image>().SetColor(Color::Clear());
    blocker.AddComponent<Button>().onClick.AddListener([this] { Hide(); });
    blocker_ = engine::Handle<GameObject>(blocker);

    // The copy is made beside the template so its anchors resolve against the same parent.
    // Unanchor then fixes that size before the list moves under the canvas object, whose rect may
    // differ.
    GameObject& list = engine::Instantiate(*listTemplate, *listTemplate->parent());
    list.SetName("Dropdown List");
    Unanchor(list.transform());
    list.SetParent(&root, true);
    // Last among the siblings, the list is painted over the blocker and its items stay reachable.
    list.SetAsLastSibling();
    list_ = engine::Handle<GameObject>(list);
    FillItems(list);
    list.SetActive(true);
}

void Dropdown::Hide() {
    if (GameObject* list = list_.Get()) {
        engine::Destroy(*list);
    }
    if (GameObject* blocker = blocker_.Get()) {
        engine::Destroy(*blocker);
    }
    // Emptying the handles here makes IsExpanded false as soon as Hide returns; calling Hide on a
    // closed dropdown does nothing.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText_.Get()) {
        caption->SetText(value_ >= 0 && value_ < static_cast<int>(options_.size()) ? options_[value_].text : "");
    }
}

void Dropdown::OnPointerClick(const PointerEventData& /*data*/) {
    if (!IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::OnCloned(const engine::CloneMap& copies) {
    Selectable::OnCloned(copies);
    onValueChanged.Remap(copies);
    captionText_ = copies.Remap(captionText_);
    template_ = copies.Remap(template_);
    itemText_ = copies.Remap(itemText_);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list hangs under the canvas object, not under this one, so it has to be removed
    // explicitly.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Set(int value, bool notify) {
    const int clamped = Clamped(value);
    // Compared after clamping: with three options and value 2, setting 9 gives 2 again and tells
    // nobody.
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    RefreshShownValue();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

// Without options the upper bound would be -1, below the lower one, which std::clamp does not
// allow; 0 is used instead.
int Dropdown::Clamped(int value) const {
    return options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::FillItems(GameObject& list) {
    GameObject* listTemplate = template_.Get();
    Text* templateText = itemText_.Get();
    if (listTemplate == nullptr || templateText == nullptr) {
        platform::log::Debug("Dropdown \"" + gameObject().name() + "\": no item text, the list is empty");
        return;
    }
    const Toggle* templateToggle = templateText->gameObject().InParent<Toggle>(true);
    const GameObject& templateItem = templateToggle != nullptr ? templateToggle->gameObject() : templateText->gameObject();
    // The item is located by its path in the template, and that same path finds its counterpart in
    // the copied list.
    GameObject* item = Below(list, PathBelow(*listTemplate, templateItem));
    const std::string textPath = PathBelow(templateItem, templateText->gameObject());
    if (item == nullptr || item->parent() == nullptr) {
        return;
    }
    GameObject& itemParent = *item->parent();
    const float height = item->transform().rect().height;
    // The copied list's own item serves only as the pattern and stays hidden; its copies are
    // switched on once they are filled in.
    item->SetActive(false);
    for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
        GameObject& copy = engine::Instantiate(*item, itemParent);
        copy.SetName("Item " + std::to_string(i));
        Vec2 place = item->transform().anchoredPosition();
        // With a height of 20, item 0 sits at the pattern's place and item 2 sits 40 lower.
        place.y -= static_cast<float>(i) * height;
        copy.transform().SetAnchoredPosition(place);
        if (GameObject* label = Below(copy, textPath)) {
            if (Text* text = label->Get<Text>()) {
                text->SetText(options_[static_cast<std::size_t>(i)].text);
            }
        }
        if (Toggle* toggle = copy.Get<Toggle>()) {
            // Set silently and before the listener is added, so marking the current item does not
            // count as a pick.
            toggle->SetIsOnWithoutNotify(i == value_);
            // The toggle's new state is ignored: a change on the current item also closes the
            // list, while SetValue finds nothing to change.
            toggle->onValueChanged.AddListener([this, i](bool) {
                SetValue(i);
                Hide();
            });
        }
        copy.SetActive(true);
    }
    // The parent grows to hold the whole stack, for example 100 for five items of 20, and keeps
    // its width delta.
    if (itemParent.transform().isRect()) {
        const Vec2 size = itemParent.transform().sizeDelta();
        itemParent.transform().SetSizeDelta({size.x, height * static_cast<float>(options_.size())});
    }
}

} // namespace platform::ui
