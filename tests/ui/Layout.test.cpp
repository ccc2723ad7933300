/*
 * Puts children into a 400 x 300 box, lets a layout group place them during a frame and compares
 * the rects. Children state their wishes through a layout element, or through their text in the
 * case of a label. Placed() turns the results into the box's local space, which runs from -200 to
 * 200 across and from -150 to 150 upwards. Changed settings take effect in the next frame, so each
 * change is followed by one before the rects are read.
 */
#include "UiTest.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/GridLayoutGroup.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/LayoutElement.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"

namespace platform::ui::testing {
namespace {

using engine::GameObject;
using engine::Rect;

class LayoutTest : public UiTest {
protected:
    LayoutTest() : canvas(MakeCanvas()), box(Node(canvas, "box", {0, 0}, {400, 300})) {}

    // A size left at -1 counts as not set. The 10 x 10 given to the node is only a start value
    // that the group replaces.
    GameObject& Child(const std::string& name, float preferredWidth = -1, float preferredHeight = -1, float flexibleWidth = -1) {
        auto& child = Node(box, name, {0, 0}, {10, 10});
        auto& element = child.AddComponent<LayoutElement>();
        element.preferredWidth = preferredWidth;
        element.preferredHeight = preferredHeight;
        element.flexibleWidth = flexibleWidth;
        return child;
    }
    // The child's rect in the box's local space: left, top (y up), width, height.
    engine::Rect Placed(const GameObject& child) {
        const engine::Rect r = child.transform().rect();
        const Vec2 p = child.transform().localPosition().xy();
        // A rect's y is its lower edge, so the height is added to get the top.
        return {p.x + r.x, p.y + r.y + r.height, r.width, r.height};
    }
    GameObject& canvas;
    GameObject& box;
};

TEST_F(LayoutTest, AVerticalGroupStacksChildrenFromTheTopInsideItsPadding) {
    auto& group = box.AddComponent<VerticalLayoutGroup>();
    // Left, right, top, bottom: the content is 400 - 20 = 380 wide and starts at 150 - 20 = 130.
    group.padding = {10, 10, 20, 20};
    group.spacing = 5;
    // With forced expansion the children would share the spare height and not keep their preferred
    // 30, 50 and 40.
    group.childForceExpandHeight = false;
    auto& first = Child("first", -1, 30);
    auto& second = Child("second", -1, 50);
    auto& label = Node(box, "label", {0, 0}, {10, 10}).AddComponent<ui::Text>();
    label.SetFontSize(20);
    label.SetText("một\nhai");
    auto& ignored = Child("ignored", -1, 99);
    ignored.Get<LayoutElement>()->ignoreLayout = true;
    ignored.transform().SetAnchoredPosition({123, 45});
    driver.Frames(1);

    EXPECT_EQ(Placed(first), (Rect{-190, 130, 380, 30}));
    // The top is 130 - 30 - 5 = 95: below the first child and one spacing.
    EXPECT_EQ(Placed(second), (Rect{-190, 95, 380, 50}));
    // Two lines at font size 20 give the preferred height of 40.
    EXPECT_EQ(Placed(label.gameObject()), (Rect{-190, 40, 380, 40}));
    EXPECT_EQ(ignored.transform().anchoredPosition(), (Vec2{123, 45}));

    // A fitter on the group's object takes its preferred height.
    box.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    driver.Frames(1);
    // Padding, the three laid-out children and two spacings make 170. The ignored child's 99 isn't
    // part of it.
    EXPECT_FLOAT_EQ(box.transform().rect().height, 20 + 30 + 5 + 50 + 5 + 40 + 20);
    EXPECT_EQ(Placed(first).y, box.transform().rect().height / 2 - 20);
}

TEST_F(LayoutTest, AHorizontalGroupSharesTheRoomBeyondPreferredSizesByFlexibleSize) {
    auto& group = box.AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    group.childAlignment = TextAnchor::MiddleCenter;
    auto& narrow = Child("narrow", 50, 20, 1);
    auto& wide = Child("wide", 50, 20, 3);
    driver.Frames(1);
    // The preferred widths use 100 of 400, and the other 300 are shared 1 to 3: 75 and 225.
    EXPECT_FLOAT_EQ(Placed(narrow).width, 50 + 75);
    EXPECT_FLOAT_EQ(Placed(wide).width, 50 + 225);
    EXPECT_FLOAT_EQ(Placed(wide).x, -200 + 125);
    // Across, children fill the height (force-expand), centred.
    EXPECT_FLOAT_EQ(Placed(narrow).height, 300);

    narrow.Get<LayoutElement>()->flexibleWidth = 0;
    wide.Get<LayoutElement>()->flexibleWidth = 0;
    driver.Frames(1);
    // No one is flexible: the two sit in the middle.
    EXPECT_FLOAT_EQ(Placed(narrow).x, -50);
}

TEST_F(LayoutTest, AGridFillsColumnsOrRowsFromItsCorner) {
    auto& grid = box.AddComponent<GridLayoutGroup>();
    grid.cellSize = {20, 10};
    grid.spacing = {2, 1};
    grid.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 5;
    // With a vertical start axis the cells fill a column of five before the next begins, so 12
    // cells need three columns.
    grid.startAxis = GridLayoutGroup::Axis::Vertical;
    for (int i = 0; i < 12; ++i) {
        Node(box, "cell" + std::to_string(i), {0, 0}, {1, 1});
    }
    driver.Frames(1);
    // Cell 7 is column 1, row 2 (numbered column x 5 + row).
    EXPECT_EQ(Placed(*box.GetChild(7)), (Rect{-200 + 22, 150 - 22, 20, 10}));
    // Axis 0 is the width and 1 the height; spacing counts only between cells.
    EXPECT_FLOAT_EQ(grid.CalculateSizes(0).preferred, 3 * 20 + 2 * 2);
    EXPECT_FLOAT_EQ(grid.CalculateSizes(1).preferred, 5 * 10 + 4 * 1);

    grid.startAxis = GridLayoutGroup::Axis::Horizontal;
    grid.startCorner = GridLayoutGroup::Corner::LowerRight;
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    driver.Frames(1);
    // Three rows of four from the lower right: cell 0 sits at the bottom right of the block.
    EXPECT_EQ(Placed(*box.GetChild(0)), (Rect{-200 + 3 * 22, 150 - 2 * 11, 20, 10}));
}

} // namespace
} // namespace platform::ui::testing
