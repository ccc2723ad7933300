/*
 * Checks which object a pointer hits and which pointer, drag and key events follow from it. Tests
 * build boxes on a 1920 x 1080 canvas, then either ask the event system for a hit directly or push
 * input into the backend and run a frame. Listeners on the objects write what they receive into
 * one journal, so a test can compare the whole order of events across objects. Test positions are
 * in canvas units from the centre with y up, while the event system works in screen pixels from
 * the top left with y down.
 */
#include "platform/ui/EventSystem.hpp"

#include "UiTest.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/HitArea.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"

namespace platform::ui::testing {
namespace {

using engine::GameObject;
using engine::InputEvent;

// Writes the pointer events it gets as "<object>.<event>".
class Listener : public engine::Component,
                 public PointerDownHandler,
                 public PointerUpHandler,
                 public PointerClickHandler,
                 public PointerEnterHandler,
                 public PointerExitHandler {
public:
    // The journal is held by reference and shared by the listeners of a test, which keeps the
    // order of events between different objects.
    explicit Listener(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }

protected:
    // The object's name is read at the time of the event, so entries tell apart listeners on
    // different objects.
    void Note(const char* event) { journal_.push_back(gameObject().name() + "." + event); }

private:
    std::vector<std::string>& journal_;
};

// A listener that also takes drags.
class DragListener : public Listener, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    using Listener::Listener;
    void OnBeginDrag(const PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(const PointerEventData& data) override {
        Note("drag");
        lastDelta = data.delta;
    }
    void OnEndDrag(const PointerEventData&) override { Note("endDrag"); }
    // The delta of the latest drag event only; earlier ones are overwritten.
    Vec2 lastDelta;
};

class InputTest : public UiTest {
protected:
    InputTest() : canvas(MakeCanvas()) {}

    // The image is what makes the box something a pointer can hit; a plain Node is only a place in
    // the hierarchy.
    GameObject& Box(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
        auto& object = Node(parent, name, position, size);
        object.AddComponent<Image>();
        return object;
    }
    Listener& Listen(GameObject& object) { return object.AddComponent<Listener>(journal); }
    // Runs a frame before the raycast, so that changes made just before are in effect. The canvas
    // point {60, 0} becomes the screen point {1020, 540}; this holds only while the canvas scale
    // is 1.
    GameObject* HitAtCanvas(Vec2 canvasPoint) {
        driver.Frames(1);
        return driver.ui().events().RaycastAt({960 + canvasPoint.x, 540 - canvasPoint.y});
    }
    // Each event gets a frame of its own, so a press, a move and a release are handled in separate
    // frames.
    void Push(InputEvent::Kind kind, Vec2 canvasPoint) {
        InputEvent event;
        event.kind = kind;
        event.position = {960 + canvasPoint.x, 540 - canvasPoint.y};
        driver.backend().Push(event);
        driver.Frames(1);
    }

    GameObject& canvas;
    std::vector<std::string> journal;
};

TEST_F(InputTest, HitsFollowRotationAndMirroredParents) {
    auto& turned = Box(canvas, "turned", {0, 0}, {100, 100});
    // Half the diagonal of a 100 x 100 square is about 70.7, so the turned square reaches x = 60,
    // while {45, 45} lies beyond its edge because 45 + 45 is more than 70.7.
    turned.transform().SetLocalRotation(45);
    EXPECT_EQ(HitAtCanvas({60, 0}), &turned);    // inside the diamond, outside the square
    EXPECT_EQ(HitAtCanvas({45, 45}), nullptr);   // inside the square, outside the diamond

    auto& mirror = Node(canvas, "mirror", {0, 300}, {10, 10});
    // The mirrored parent puts a child at local x = 200 on the other side, at canvas x = -200.
    mirror.transform().SetLocalScale({-1, 1, 1});
    auto& wing = Box(mirror, "wing", {200, 0}, {50, 50});
    EXPECT_EQ(HitAtCanvas({-200, 300}), &wing);
    EXPECT_EQ(HitAtCanvas({200, 300}), nullptr);

    auto& flat = Node(canvas, "flat", {0, -300}, {10, 10});
    flat.transform().SetLocalScale({1, 0, 1});
    Box(flat, "squashed", {0, 0}, {50, 50});
    EXPECT_EQ(HitAtCanvas({0, -300}), nullptr);  // a zero scale hits nothing
}

TEST_F(InputTest, TheTopmostInDrawOrderWinsAndGroupsAndMasksDecide) {
    auto& under = Box(canvas, "under", {0, 0}, {200, 200});
    auto& over = Box(canvas, "over", {0, 0}, {100, 100});
    EXPECT_EQ(HitAtCanvas({0, 0}), &over);
    // 90 is inside the half width of "under" (100) and outside that of "over" (50).
    EXPECT_EQ(HitAtCanvas({90, 0}), &under);
    over.Get<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAtCanvas({0, 0}), &under);
    // Made a target again, so that the next miss can come only from the group.
    over.Get<Image>()->SetRaycastTarget(true);
    over.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(HitAtCanvas({0, 0}), &under);

    // A second canvas drawn above the first, though earlier in the hierarchy.
    auto& popup = scene().CreateRoot("Popup");
    // The sorting order has to beat the place in the hierarchy: the popup becomes the first root
    // and must still be hit first.
    popup.AddComponent<Canvas>().SetSortingOrder(10);
    popup.SetSiblingIndex(0);
    auto& dialog = Box(popup, "dialog", {0, 0}, {50, 50});
    EXPECT_EQ(HitAtCanvas({0, 0}), &dialog);

    // A world object with a hit area lies below every canvas.
    auto& fish = scene().CreateRoot("fish");
    fish.transform().SetLocalPosition(Vec2{500, 200});
    fish.AddComponent<HitArea>().SetShape(HitArea::Shape::Circle);
    // Takes a world point and lets the viewport turn it into screen pixels after the frame has
    // run.
    const auto worldHit = [this](Vec2 world) {
        driver.Frames(1);
        return driver.ui().events().RaycastAt(driver.ui().viewport().WorldToScreen(world));
    };
    // The two points lie about 42.4 and 56.6 from the centre, so the circle's edge must pass
    // between them.
    EXPECT_EQ(worldHit({530, 230}), &fish);
    EXPECT_EQ(worldHit({540, 240}), nullptr);
    // The world point is converted to canvas units, which puts the box right over the fish.
    auto& cover = Box(canvas, "cover", driver.ui().viewport().WorldToCanvas({500, 200}, 1.0f), {50, 50});
    EXPECT_EQ(worldHit({500, 200}), &cover);

    auto& view = Node(canvas, "view", {-600, 0}, {100, 100});
    view.AddComponent<RectMask>();
    // The row spans y from 30 to 130, but the mask shows only -50 to 50. So 40 is a hit, and 110
    // is inside the row yet masked away.
    auto& row = Box(view, "row", {0, 80}, {100, 100});
    EXPECT_EQ(HitAtCanvas({-600, 40}), &row);
    EXPECT_EQ(HitAtCanvas({-600, 110}), nullptr);
}

TEST_F(InputTest, APressGoesToTheNearestHandlerAndTheClickOnlyOnReleaseOverIt) {
    auto& button = Box(canvas, "button", {0, 0}, {200, 100});
    Listen(button);
    auto& label = Node(button, "label", {0, 0}, {200, 100});
    label.AddComponent<ui::Text>();  // hit first, has no handler
    Push(InputEvent::Kind::PointerDown, {0, 0});
    Push(InputEvent::Kind::PointerUp, {10, 0});
    // The label is a child of the button and takes the hit, so these entries show that events
    // climb to the nearest ancestor with a handler. The release 10 units away is still over the
    // button and therefore clicks.
    EXPECT_EQ(journal, (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.click"}));

    journal.clear();
    // The pointer is still over the button from the first release, which is why no second "enter"
    // is expected.
    Push(InputEvent::Kind::PointerDown, {0, 0});
    Push(InputEvent::Kind::PointerMove, {500, 0});
    Push(InputEvent::Kind::PointerUp, {500, 0});
    // Released elsewhere: the release reaches the pressed object, no click follows. Without a
    // drag handler above, moving is no drag.
    EXPECT_EQ(journal, (std::vector<std::string>{"button.down", "button.exit", "button.up"}));
}

TEST_F(InputTest, ADragNeverEndsInAClickAndTakesThePointerFromThePressedObject) {
    auto& list = Box(canvas, "list", {0, 0}, {400, 400});
    // The scroll rect is the drag handler above the row; it is what turns the later move into a
    // drag.
    list.AddComponent<ScrollRect>();
    auto& row = Box(list, "row", {0, 0}, {300, 50});
    auto& rowListener = Listen(row);
    (void)rowListener;
    Push(InputEvent::Kind::PointerDown, {0, 0});
    Push(InputEvent::Kind::PointerMove, {0, 5});  // below the threshold
    Push(InputEvent::Kind::PointerMove, {0, 20});
    Push(InputEvent::Kind::PointerUp, {0, 20});
    // Released over the row, but the drag took the pointer: the row's release came when the
    // drag began, and no click follows.
    EXPECT_EQ(journal, (std::vector<std::string>{"row.enter", "row.down", "row.up"}));
}

TEST_F(InputTest, DragsTellScreenPixelsWhateverTheCanvasScale) {
    // Both sides shrink to two thirds of 1920 x 1080, so screen pixels and canvas units now
    // differ.
    driver.SetScreenSize(1280, 720);
    auto& handle = Box(canvas, "handle", {0, 0}, {300, 300});
    auto& listener = handle.AddComponent<DragListener>(journal);
    driver.DragBy("Canvas/handle", {60, 0}, 3);
    // 60 pixels in 3 steps are 20 per event. In canvas units each step would be 20 / (2/3) = 30.
    EXPECT_EQ(listener.lastDelta, (Vec2{20, 0}));
    // Each of the three steps gives a drag event; the one that begins the drag isn't swallowed.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "handle.drag"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "handle.click"), 0);
    EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->scaleFactor(), 2.0f / 3.0f);
}

TEST_F(InputTest, HeldPointerAndKeysAreReadableForOneFrame) {
    Box(canvas, "bg", {0, 0}, {1920, 1080});
    auto& events = driver.ui().events();
    Push(InputEvent::Kind::PointerDown, {100, 100});
    EXPECT_TRUE(events.IsPointerHeld());
    EXPECT_EQ(events.PointerPosition(), (Vec2{1060, 440}));
    EXPECT_EQ(events.PressedObject(), nullptr);  // nothing there takes presses
    Push(InputEvent::Kind::PointerUp, {100, 100});
    EXPECT_FALSE(events.IsPointerHeld());

    InputEvent back;
    back.kind = InputEvent::Kind::KeyDown;
    back.key = engine::Key::Back;
    driver.backend().Push(back);
    driver.Frames(1);
    EXPECT_TRUE(events.GetKeyDown(engine::Key::Back));
    EXPECT_TRUE(events.GetKey(engine::Key::Back));
    driver.Frames(1);
    EXPECT_FALSE(events.GetKeyDown(engine::Key::Back));
    // No key-up was pushed, so the key still counts as held, while the "went down" state lasted
    // one frame.
    EXPECT_TRUE(events.GetKey(engine::Key::Back));
}

TEST_F(InputTest, ClickingACoveredOrHiddenWidgetIsRefusedByTheDriver) {
    auto& button = Box(canvas, "button", {0, 0}, {200, 100});
    button.AddComponent<Button>();
    // Added after the button and larger than it, so it is drawn on top and a click at the button
    // would land here.
    Box(canvas, "cover", {0, 0}, {300, 300});
    EXPECT_THROW(driver.Click("Canvas/button"), DriverError);
    button.SetActive(false);
    EXPECT_THROW(driver.Click("Canvas/button"), DriverError);
    // A path that leads to no object is refused in the same way.
    EXPECT_THROW(driver.Click("Canvas/none"), DriverError);
}

} // namespace
} // namespace platform::ui::testing
