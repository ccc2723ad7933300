/*
 * Drives buttons, toggles, sliders and dropdowns with simulated input and checks their values,
 * tints and notices. Each widget is built in code on a shared canvas, then clicked or dragged by
 * its path. Listeners append to a list or counter, so the tests can check both the order of
 * notices and that unchanged values are not announced.
 */
#include "UiTest.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Dropdown.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"

namespace platform::ui::testing {
namespace {

using engine::GameObject;

class SelectablesTest : public UiTest {
protected:
    SelectablesTest() : canvas(MakeCanvas()) {}

    template <class W>
    W& Widget(const std::string& name, Vec2 position, Vec2 size = {200, 80}) {
        // The tests read a button's targetGraphic() without ever setting one, so they depend on
        // this Image being on the same object.
        auto& object = Node(canvas, name, position, size);
        object.AddComponent<Image>();
        return object.AddComponent<W>();
    }
    Toggle& GroupToggle(const std::string& name, Vec2 position, ToggleGroup& group) {
        auto& toggle = Widget<Toggle>(name, position);
        // The toggle joins the group before it gets a listener, so joining cannot leave an entry
        // in the journal.
        toggle.SetGroup(&group);
        // The name is captured by value because the listener outlives this call. All toggles write
        // to one journal, which makes the order between them visible.
        toggle.onValueChanged.AddListener([this, name](bool on) { journal.push_back(name + (on ? ":on" : ":off")); });
        return toggle;
    }

    GameObject& canvas;
    std::vector<std::string> journal;
};

TEST_F(SelectablesTest, ButtonsClickOnlyWhileInteractableAndTintTheirGraphic) {
    auto& button = Widget<Button>("button", {0, 0});
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    driver.Click("Canvas/button");
    EXPECT_EQ(clicks, 1);
    // Hovering after the click: the highlighted tint.
    EXPECT_EQ(button.targetGraphic()->tint(), button.colors().highlightedColor);

    // Press holds the pointer down, so the pressed tint can be read before Release completes the
    // second click.
    driver.Press("Canvas/button");
    EXPECT_EQ(button.targetGraphic()->tint(), button.colors().pressedColor);
    driver.Release();
    EXPECT_EQ(clicks, 2);

    // The tint is read with no frame in between, so it has to change at once.
    button.SetInteractable(false);
    EXPECT_FALSE(driver.Interactable("Canvas/button"));
    EXPECT_EQ(button.targetGraphic()->tint(), button.colors().disabledColor);
    // Clicking a disabled button is not an error for the driver; it simply has no effect on the
    // count.
    driver.Click("Canvas/button");
    EXPECT_EQ(clicks, 2);

    button.SetInteractable(true);
    auto& group = canvas.AddComponent<CanvasGroup>();
    // The button's own flag is on again here, so the group on the canvas above it is the only
    // thing disabling it.
    group.SetInteractable(false);
    EXPECT_FALSE(driver.Interactable("Canvas/button"));
    EXPECT_EQ(button.targetGraphic()->tint(), button.colors().disabledColor);
    driver.Click("Canvas/button");
    EXPECT_EQ(clicks, 2);

    // Made interactable again so that the missing listener is the only reason the count stays at
    // 2.
    group.SetInteractable(true);
    button.onClick.RemoveAllListeners();
    driver.Click("Canvas/button");
    EXPECT_EQ(clicks, 2);
}

TEST_F(SelectablesTest, InAGroupTheOldToggleTurnsOffBeforeTheNewOneTurnsOn) {
    auto& group = canvas.AddComponent<ToggleGroup>();
    auto& week = GroupToggle("week", {-300, 0}, group);
    GroupToggle("month", {0, 0}, group);
    auto& year = GroupToggle("year", {300, 0}, group);
    // Gives the group a toggle that is on without writing to the journal, so the click below
    // records only its own changes.
    week.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(journal.empty());

    driver.Click("Canvas/month");
    EXPECT_EQ(journal, (std::vector<std::string>{"week:off", "month:on"}));

    // Clicking the one that is on: a group that does not allow switching off keeps it on,
    // and nothing is told.
    journal.clear();
    driver.Click("Canvas/month");
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(driver.Get<Toggle>("Canvas/month").isOn());

    // An inactive member stays in the group: turning it on turns the others off (silently
    // here), and it is turned off in its turn.
    year.gameObject().SetActive(false);
    // The toggle is inactive and still takes over from month, which shows that membership does not
    // depend on being active.
    year.SetIsOnWithoutNotify(true);
    EXPECT_FALSE(driver.Get<Toggle>("Canvas/month").isOn());
    journal.clear();
    driver.Click("Canvas/week");
    // The inactive toggle still tells its listener when it is switched off, and does so before
    // week reports on.
    EXPECT_EQ(journal, (std::vector<std::string>{"year:off", "week:on"}));
    EXPECT_FALSE(year.isOn());

    group.SetAllowSwitchOff(true);
    journal.clear();
    // Allowed only now: with switching off permitted, the last toggle goes off and the group is
    // left with none on.
    driver.SetToggle("Canvas/week", false);
    EXPECT_EQ(journal, (std::vector<std::string>{"week:off"}));
    EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(SelectablesTest, ATogglesCheckMarkShowsItsState) {
    auto& toggle = Widget<Toggle>("sound", {0, 0});
    auto& mark = Node(toggle.gameObject(), "mark", {0, 0}, {50, 50}).AddComponent<Image>();
    toggle.SetGraphic(&mark);
    // Setting the graphic applies the current state at once. The toggle starts off, so the mark is
    // made invisible through its alpha while its object stays active.
    EXPECT_EQ(mark.tint().a, 0.0f);
    driver.SetToggle("Canvas/sound", true);
    EXPECT_EQ(mark.tint().a, 1.0f);
    int changes = 0;
    toggle.onValueChanged.AddListener([&changes](bool) { ++changes; });
    // Already on, so nothing changes and the listener is not called.
    toggle.SetIsOn(true);
    EXPECT_EQ(changes, 0);
}

TEST_F(SelectablesTest, SlidersFollowThePointerRoundWholeNumbersAndTellOnlyChanges) {
    auto& slider = Widget<Slider>("volume", {0, 0}, {400, 40});
    auto& fill = Node(slider.gameObject(), "fill", {0, 0}, {0, 0});
    // The slider shows its value by moving the fill's right anchor: 5 out of 10 puts anchorMax.x
    // at 0.5.
    fill.transform().SetAnchors({0, 0}, {1, 1});
    slider.SetFillRect(&fill);
    slider.SetMaxValue(10);
    slider.SetWholeNumbers(true);
    std::vector<float> told;
    slider.onValueChanged.AddListener([&told](float value) { told.push_back(value); });

    driver.Click("Canvas/volume");  // the middle
    EXPECT_EQ(slider.value(), 5.0f);
    EXPECT_FLOAT_EQ(fill.transform().anchorMax().x, 0.5f);
    // The drag starts in the middle and takes four steps of 20 units, or half a value each: 5.5,
    // 6, 6.5, 7. Whole numbers turn these into 6 and 7, each told once.
    driver.DragBy("Canvas/volume", {80, 0}, 4);  // +0.2 of the track
    EXPECT_EQ(slider.value(), 7.0f);
    // Back to the middle, which tells 5. The two SetValue(5) calls then change nothing and stay
    // silent.
    driver.Click("Canvas/volume");
    slider.SetValue(5);
    slider.SetValue(5);
    slider.SetValueWithoutNotify(2);
    // Out of range, so it is clamped to the maximum of 10, and 10 is what the listener hears.
    slider.SetValue(99);
    EXPECT_EQ(told, (std::vector<float>{5, 6, 7, 5, 10}));
    EXPECT_FLOAT_EQ(fill.transform().anchorMax().x, 1.0f);
}

TEST_F(SelectablesTest, ADropdownListsItsOptionsOverTheCanvasAndTellsAPick) {
    auto& dropdown = Widget<Dropdown>("room", {0, 300}, {300, 60});
    auto& caption = Node(dropdown.gameObject(), "Label", {0, 0}, {300, 60}).AddComponent<ui::Text>();
    dropdown.SetCaptionText(&caption);
    // The template is a panel with a content node and one sample item, whose toggle and label are
    // repeated for each option. It belongs to the dropdown's own object, while the opened list
    // appears directly under the canvas.
    auto& list = Node(dropdown.gameObject(), "Template", {0, -130}, {300, 200});
    auto& content = Node(list, "Content", {0, 0}, {300, 200});
    content.transform().SetAnchors({0, 1}, {1, 1});
    content.transform().SetPivot({0.5f, 1});
    auto& item = Node(content, "Item", {0, -20}, {300, 40});
    item.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    item.AddComponent<Image>();
    item.AddComponent<Toggle>();
    auto& itemText = Node(item, "Item Label", {0, 0}, {300, 40}).AddComponent<ui::Text>();
    dropdown.SetTemplate(&list);
    dropdown.SetItemText(&itemText);
    // The template itself stays hidden; only the list made when the dropdown opens is shown.
    list.SetActive(false);
    dropdown.SetOptions({{"Bermuda", ""}, {"Volcano", ""}, {"Arctic", ""}});
    std::vector<int> told;
    dropdown.onValueChanged.AddListener([&told](int value) { told.push_back(value); });
    EXPECT_EQ(driver.Text("Canvas/room"), "Bermuda");

    driver.Pick("Canvas/room", 2);
    EXPECT_EQ(told, (std::vector<int>{2}));
    EXPECT_EQ(caption.text(), "Arctic");
    // The list and its blocker are gone only after a frame has run, so the canvas cannot be
    // counted before this.
    driver.Frames(1);
    EXPECT_FALSE(dropdown.IsExpanded());
    // The one child left is the dropdown itself.
    EXPECT_EQ(driver.Find("Canvas").childCount(), 1);  // list and blocker are gone

    // Opening and clicking outside closes it without a change.
    driver.Click("Canvas/room");
    ASSERT_TRUE(dropdown.IsExpanded());
    // Items are numbered from 0, so "Item 1" is the second option.
    EXPECT_EQ(driver.Text("Canvas/Dropdown List/Content/Item 1"), "Volcano");
    // The blocker lies outside the list and takes the click, which closes the dropdown without a
    // pick.
    driver.Click("Canvas/Blocker");
    driver.Frames(1);
    EXPECT_FALSE(dropdown.IsExpanded());
    // Option 2 is already chosen, so picking it again adds no notice.
    driver.Pick("Canvas/room", 2);
    EXPECT_EQ(told, (std::vector<int>{2}));
    // There are three options, so 7 is out of range and the value remains 2, the last valid index.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.value(), 2);
}

} // namespace
} // namespace platform::ui::testing
