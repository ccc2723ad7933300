/*
 * Checks the order in which a scene's objects are drawn and the view, clip and alpha each one is
 * drawn with. Tests build a tree of tagged squares, run a frame, and read the tags and corners
 * back from the list the backend received. Objects outside a group are sorted one by one, while a
 * group is placed as a whole and drawn through its own view.
 */
#include "platform/engine/DrawPass.hpp"

#include "EngineTest.hpp"
#include "platform/engine/DrawContext.hpp"
#include "platform/engine/DrawGroup.hpp"
#include "platform/engine/Drawable.hpp"

namespace platform::engine::testing {
namespace {

// Draws its unit square, tagged by texture id, and may clip and fade what follows.
class Square : public Component, public Drawable {
public:
    explicit Square(TextureId tag) : tag_(tag) {}
    std::optional<Rect> clip;
    float fade = 1.0f;

    void Draw(DrawContext& context) override {
        const Affine2& map = context.toScreen();
        context.list().AddQuad({.texture = tag_,
                                .corners = {map.Apply({0, 0}), map.Apply({1, 0}), map.Apply({1, 1}), map.Apply({0, 1})},
                                .color = Color::White().WithAlpha(context.alpha())});
        if (clip) {
            context.PushClip(*clip);
        }
        // Comes after the quad, so the fade leaves this square alone and applies to its
        // descendants. Neither clip nor alpha is undone here; the tests expect both to end with
        // the subtree.
        context.MultiplyAlpha(fade);
    }

private:
    TextureId tag_;
};

// A canvas: its subtree is one unit, moved right by 1000 pixels.
class Canvas : public Component, public DrawGroup {
public:
    [[nodiscard]] Affine2 View() const override { return Affine2::Translation(1000, 0); }
};

class DrawPassTest : public EngineTest {
protected:
    GameObject& Add(GameObject* parent, const char* name, TextureId tag, int layer = 0, int order = 0) {
        auto& object = parent != nullptr ? parent->CreateChild(name) : scene().CreateRoot(name);
        object.AddComponent<Square>(tag);
        object.SetSorting(layer, order);
        return object;
    }
    // Runs one frame first, so changes made since the last call are included. Tags come back in
    // drawing order.
    std::vector<TextureId> Drawn() {
        Frames(1);
        std::vector<TextureId> tags;
        for (const auto& quad : backend.lastFrame()->Quads()) {
            tags.push_back(quad.texture);
        }
        return tags;
    }
};

TEST_F(DrawPassTest, ObjectsDrawByLayerThenOrderThenHierarchy) {
    Add(nullptr, "A", 1, 0, 5);
    auto& b = Add(nullptr, "B", 2);
    Add(&b, "D", 4);
    Add(nullptr, "C", 3, 1, -10);
    Add(nullptr, "Hidden", 5).SetActive(false);
    Add(nullptr, "Disabled", 6).Get<Square>()->SetEnabled(false);
    scene().CreateRoot("Empty");
    // B and its child D share order 0 and come before A at order 5. C is last despite its order of
    // -10, because the layer is compared first.
    EXPECT_EQ(Drawn(), (std::vector<TextureId>{2, 4, 1, 3}));
    b.SetSiblingIndex(10);
    b.SetSorting(0, 5);
    // D keeps its own order 0 and now precedes its parent. A and B tie at 5, so the sibling
    // position decides.
    EXPECT_EQ(Drawn(), (std::vector<TextureId>{4, 1, 2, 3}));
}

TEST_F(DrawPassTest, ADrawGroupDrawsItsSubtreeAsOneUnitThroughItsViewWithClipsAndAlpha) {
    engine->SetWorldView(Affine2::Scale(2, 2));
    auto& world = Add(nullptr, "World", 1, 0, 0);
    world.transform().SetLocalPosition(Vec2{10, 10});
    auto& canvas = scene().CreateRoot("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.SetSorting(-1, 0);                      // under the world, as a whole
    auto& panel = Add(&canvas, "Panel", 2, 5, 99); // its own sorting does not count inside the group
    // Taller than the 1080-pixel screen but narrower than it, so the recorded clip keeps its width
    // and loses height.
    panel.Get<Square>()->clip = Rect{0, 0, 1500, 1500};
    panel.Get<Square>()->fade = 0.5f;
    Add(&panel, "Inside", 3);
    Add(&canvas, "After", 4);

    EXPECT_EQ(Drawn(), (std::vector<TextureId>{2, 3, 4, 1}));
    const auto units = engine->drawUnits(); // what input dispatch walks, top last
    // The group counts as one unit, and the objects inside it get none of their own.
    ASSERT_EQ(units.size(), 2u);
    EXPECT_EQ(units[0].object, &canvas);
    EXPECT_NE(units[0].group, nullptr);
    EXPECT_EQ(units[1].object, &world);
    const DrawList& list = *backend.lastFrame();
    EXPECT_EQ(list.Quads()[0].corners[0], (Vec2{1000, 0}));
    // The world view doubles the position (10, 10). The canvas corner at (1000, 0) is not doubled,
    // because the group's view takes the place of the world view.
    EXPECT_EQ(list.Quads()[3].corners[0], (Vec2{20, 20}));
    EXPECT_EQ(list.Quads()[1].color.a, 0.5f); // inside the faded panel
    EXPECT_EQ(list.Quads()[2].color.a, 1.0f); // after it
    std::vector<DrawKind> kinds;
    for (const auto& command : list.Commands()) {
        kinds.push_back(command.kind);
    }
    EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::Quad, DrawKind::PushClip, DrawKind::Quad, DrawKind::PopClip,
                                            DrawKind::Quad, DrawKind::Quad}));
    // Clipped to the screen as well as to the panel.
    EXPECT_EQ(list.Clips()[0], (Rect{0, 0, 1500, 1080}));
}

TEST_F(DrawPassTest, AMirroredParentSwapsTheCornersAsDrawn) {
    auto& seat = scene().CreateRoot("Seat");
    seat.transform().SetLocalScale({-1, 1, 1});
    Add(&seat, "Label", 1);
    // Called only to run a frame; the tags are not needed.
    Drawn();
    const auto& corners = backend.lastFrame()->Quads()[0].corners;
    EXPECT_EQ(corners[0], (Vec2{0, 0}));
    EXPECT_EQ(corners[1], (Vec2{-1, 0})); // the image's right edge lies left
    EXPECT_EQ(corners[2], (Vec2{-1, 1}));
}

} // namespace
} // namespace platform::engine::testing
