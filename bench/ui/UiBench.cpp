// A scene the size of a full table drawn through the UI: 1,500 objects with 1,000 sprites (fish
// views, bullets and coins in the world, images on the canvas) and 200 labels, 20 of which count
// up every frame, a laid-out and fitted scroll list, fish moving and animating. Reports the
// time of a whole frame (update, animators, layout, draw list) and its heap allocations once
// the scene is warm, and the time to hit-test one pointer event.
#include "FrameAllocations.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Scene.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/HorizontalLayoutGroup.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RectMask.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/SpriteRenderer.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/VerticalLayoutGroup.hpp"
#include "platform/ui/testing/UiDriver.hpp"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace bench::ui {
namespace {

using namespace platform::ui;
using platform::engine::Component;
using platform::engine::GameObject;
using platform::engine::Vec2;

// These counts fix the scene's shape: 4 sprites per fish (400), 100 bullets, 200 coins and 300
// canvas images make the 1,000 sprites that the Table constructor checks as a literal, so a change
// here means changing that check too.
constexpr int Fish = 100;
constexpr int Bullets = 100;
constexpr int Coins = 200;
constexpr int CanvasImages = 300;
constexpr int Labels = 200;
constexpr int CountingLabels = 20;
constexpr int ListRows = 30;
// Counts every object including both roots; BuildCanvas adds empty spacers until the scene reaches
// it.
constexpr int Objects = 1500;

// Moves its object round a loop, as a fish view copies its fish from the world.
class Swimmer : public Component {
public:
    // The phase is an angle in radians; different starting phases spread the swimmers round the
    // same loop.
    explicit Swimmer(float phase) : phase_(phase) {}

protected:
    void Update() override {
        // At 0.3 radians a second a full turn takes about 21 seconds, on an ellipse 500 wide and
        // 300 high from its centre.
        phase_ += engine().time().deltaTime() * 0.3f;
        transform().SetLocalPosition(Vec2{500 * std::cos(phase_), 300 * std::sin(phase_)});
        // 57.29578 turns radians into degrees, so the object turns once for each trip round.
        transform().SetLocalRotation(phase_ * 57.29578f);
    }

private:
    float phase_;
};

// Writes a growing amount into its label every frame without allocating.
class Counter : public Component {
protected:
    // The Text must already be on the object when this runs, since Update uses the pointer
    // unchecked; BuildCanvas adds the label first and the Counter after it.
    void Awake() override { label_ = gameObject().Get<Text>(); }
    void Update() override {
        amount_ += 12345;
        // A long long needs at most 20 characters, so the conversion always fits. to_chars writes
        // no terminator, which is why the length is taken from the end pointer.
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, amount_).ptr;
        label_->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
    }

private:
    Text* label_ = nullptr;
    long long amount_ = 1000000;
};

// Builds a set with one clip whose frames are base_0, base_1 and so on. The names have to match
// sprites registered by the Table constructor: "fish_7" with 4 frames gives fish_7_0 to fish_7_3,
// and at 8 frames a second they last half a second.
std::shared_ptr<const AnimationSet> Loop(const char* base, int frames, float fps) {
    auto set = std::make_shared<AnimationSet>();
    AnimationClip clip;
    clip.name = base;
    for (int i = 0; i < frames; ++i) {
        clip.frames.push_back(std::string(base) + "_" + std::to_string(i));
    }
    clip.fps = fps;
    set->clips.push_back(std::move(clip));
    return set;
}

// The transform is made a rect before its anchored position and size are set.
GameObject& RectChild(GameObject& parent, const char* name, Vec2 position, Vec2 size) {
    auto& child = parent.CreateChild(name);
    child.transform().MakeRect();
    child.transform().SetAnchoredPosition(position);
    child.transform().SetSizeDelta(size);
    return child;
}

// Owns the driver and the whole scene. The constructor registers sprites, builds the world and the
// canvas, checks the totals and warms up, so a benchmark can start measuring as soon as it has a
// Table.
class Table {
public:
    Table() {
        for (int i = 0; i < 4; ++i) {
            driver_.PutSprite("fish_7_" + std::to_string(i), {46, 61});
        }
        for (int i = 0; i < 6; ++i) {
            driver_.PutSprite("coin_gold_" + std::to_string(i), {36, 36});
        }
        for (const char* name : {"fish_shadow", "bubble", "lock_target", "bullet_0", "btn_primary", "row_bg_0"}) {
            driver_.PutSprite(name, {64, 64});
        }
        auto& scene = driver_.engine().scenes().activeScene();
        // The world is created before the canvas, so they are roots 0 and 1 in the count below.
        BuildWorld(scene.CreateRoot("World"));
        BuildCanvas(scene.CreateRoot("Canvas"));
        // Stops the bench when an edit changes the amount of work, as its times would no longer
        // compare with earlier ones.
        if (Count(*scene.GetRoot(0)) + Count(*scene.GetRoot(1)) != Objects || sprites_ != 1000 || labels_ != Labels) {
            throw std::logic_error("the bench scene lost its shape");
        }
        // Warm: every list, cache and label buffer has reached its steady size.
        driver_.Frames(600);
    }

    void Frame() { driver_.Frames(1); }
    GameObject* HitAt(Vec2 screen) { return driver_.ui().events().RaycastAt(screen); }
    [[nodiscard]] std::size_t Quads() const { return driver_.Frame().Quads().size(); }
    [[nodiscard]] std::size_t Texts() const { return driver_.Frame().Texts().size(); }

private:
    // Counts the object itself and everything below it, so a lone object gives 1.
    static int Count(const GameObject& object) {
        int count = 1;
        for (int i = 0; i < object.childCount(); ++i) {
            count += Count(*object.GetChild(i));
        }
        return count;
    }
    // Sprite and Picture share one tally, so world sprites and canvas images both count towards
    // the 1,000.
    void Sprite(GameObject& object, const char* sprite) {
        object.AddComponent<SpriteRenderer>().SetSprite(sprite);
        ++sprites_;
    }
    Image& Picture(GameObject& object, const char* sprite) {
        ++sprites_;
        auto& image = object.AddComponent<Image>();
        image.SetSprite(sprite);
        return image;
    }
    Text& Label(GameObject& object, const char* text) {
        ++labels_;
        auto& label = object.AddComponent<Text>();
        label.SetFontSize(28);
        label.SetText(text);
        return label;
    }

    void BuildWorld(GameObject& world) {
        for (int f = 0; f < Fish; ++f) {
            auto& view = world.CreateChild("fish");
            // 100 steps of 0.0628 add up to about 6.28 radians, which spaces the fish evenly round
            // the whole loop.
            view.AddComponent<Swimmer>(static_cast<float>(f) * 0.0628f);
            auto& gfx = view.CreateChild("gfx");
            Sprite(gfx, "fish_7_0");
            // Gives neighbouring fish different sorting values, from 0 to 6, so the draw list has
            // an order to work out.
            gfx.SetSorting(0, f % 7);
            auto& animator = gfx.AddComponent<Animator>();
            // All the fish share one animation set, as all the coins share theirs.
            animator.SetAnimations(fishLoop_);
            Sprite(view.CreateChild("shadow"), "fish_shadow");
            Sprite(view.CreateChild("bubble"), "bubble");
            Sprite(view.CreateChild("target"), "lock_target");
        }
        for (int b = 0; b < Bullets; ++b) {
            auto& bullet = world.CreateChild("bullet");
            bullet.AddComponent<Swimmer>(static_cast<float>(b) * 0.05f + 1.0f);
            Sprite(bullet, "bullet_0");
        }
        for (int c = 0; c < Coins; ++c) {
            auto& coin = world.CreateChild("coin");
            // A grid of 20 columns and 10 rows, 60 apart: coin 45 is in column 5, row 2, at (-300,
            // -180).
            coin.transform().SetLocalPosition(Vec2{static_cast<float>(c % 20) * 60 - 600, static_cast<float>(c / 20) * 60 - 300});
            Sprite(coin, "coin_gold_0");
            coin.AddComponent<Animator>().SetAnimations(coinLoop_);
        }
    }

    void BuildCanvas(GameObject& canvas) {
        canvas.AddComponent<Canvas>();
        // A scroll list of rows laid out and fitted every frame.
        auto& list = RectChild(canvas, "list", {600, 100}, {700, 500});
        list.AddComponent<RectMask>();
        Picture(list, "row_bg_0");
        auto& content = RectChild(list, "content", {0, 0}, {0, 0});
        // The content is pinned along the list's top edge with its pivot at the top, so it grows
        // downwards as the fitter sets its height.
        content.transform().SetAnchors({0, 1}, {1, 1});
        content.transform().SetPivot({0.5f, 1});
        auto& column = content.AddComponent<VerticalLayoutGroup>();
        // Rows keep their own height of 80. With the spacing, 30 rows need 30 * 80 + 29 * 4 =
        // 2,516 units, far more than the list's 500, so there is content to scroll and mask.
        column.childControlHeight = false;
        column.spacing = 4;
        content.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        list.AddComponent<ScrollRect>().SetContent(&content);
        for (int r = 0; r < ListRows; ++r) {
            auto& row = RectChild(content, "row", {0, 0}, {0, 80});
            Picture(row, "row_bg_0");
            Label(RectChild(row, "text", {0, 0}, {600, 80}), "<color=yellow>12</color> Người chơi <b>1.250.000</b>");
        }
        // Seats, buttons and panels, nested in containers.
        int images = 1 + ListRows;
        int labels = ListRows;
        int containers = 0;
        // Objects left over for containers, once the world (801), the list with the canvas root
        // (63), the buttons (269) and the balance labels (170) are taken away: 1,500 - 1,303 =
        // 197.
        const int plain = Objects - (1 + 5 * Fish + Bullets + Coins) - (1 + 2 + 2 * ListRows) -
                          (CanvasImages - images) - (Labels - labels);
        // Images run out first, after 135 groups, while 170 groups are needed for the labels; the
        // later groups hold only a label.
        while (images < CanvasImages || labels < Labels) {
            auto& group = RectChild(canvas, "seat", {static_cast<float>(containers % 10) * 180 - 900,
                                                      static_cast<float>(containers / 10) * 50 - 500},
                                    {170, 48});
            ++containers;
            // Only the first group has its children placed by a layout group.
            if (containers == 1) {
                auto& row = group.AddComponent<HorizontalLayoutGroup>();
                row.childForceExpandWidth = false;
            }
            // The second condition stops at the exact total: 269 buttons fill 134 groups and leave
            // one for the next.
            for (int i = 0; i < 2 && images < CanvasImages; ++i, ++images) {
                auto& button = RectChild(group, "button", {0, 0}, {80, 48});
                Picture(button, "btn_primary");
                button.AddComponent<Button>();
            }
            if (labels < Labels) {
                auto& label = Label(RectChild(group, "balance", {0, 0}, {170, 40}), "1.234.567 Chip");
                // Labels start at 30 here, so the first 20 groups get a counting label and the
                // list's rows stay still.
                if (labels < ListRows + CountingLabels) {
                    label.gameObject().AddComponent<Counter>();
                }
                ++labels;
            }
        }
        // Continues from the 170 groups to 197 with 27 empty rects. Were there already more groups
        // than that, nothing would be added and the constructor's check would throw.
        for (; containers < plain; ++containers) {
            RectChild(canvas, "spacer", {0, 0}, {10, 10});
        }
    }

    testing::UiDriver driver_;
    // Member initializers run before the constructor's body, so both loops exist when BuildWorld
    // hands them to the animators.
    std::shared_ptr<const AnimationSet> fishLoop_ = Loop("fish_7", 4, 8);
    std::shared_ptr<const AnimationSet> coinLoop_ = Loop("coin_gold", 6, 12);
    int sprites_ = 0;
    int labels_ = 0;
};

void TableFrame(benchmark::State& state) {
    Table table;
    TimeFrames(state, table);
    // Read after the timing, from the last frame's draw list.
    state.counters["quads"] = static_cast<double>(table.Quads());
    state.counters["texts"] = static_cast<double>(table.Texts());
}
BENCHMARK(TableFrame)->Unit(benchmark::kMicrosecond);

// No frame runs inside the loop, so every pass tests the same still scene.
void PointerHitTest(benchmark::State& state) {
    Table table;
    std::vector<Vec2> points;
    for (int i = 0; i < 64; ++i) {
        // Scatters 64 fixed points over a 1920x1080 screen, the same in every run: point 6 is
        // (2022 % 1920, 1146 % 1080) = (102, 66).
        points.push_back({static_cast<float>((i * 337) % 1920), static_cast<float>((i * 191) % 1080)});
    }
    std::size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        GameObject* hit = table.HitAt(points[next]);
        benchmark::DoNotOptimize(hit);
        hits += hit != nullptr ? 1 : 0;
        next = (next + 1) % points.size();
    }
    // The share of tests that found an object, which shows how far the time covers hits rather
    // than misses.
    state.counters["hit share"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(PointerHitTest)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bench::ui
