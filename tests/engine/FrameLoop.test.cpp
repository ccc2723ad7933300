/*
 * Checks what one engine frame does and in which order, by letting components, a drawable and
 * frame hooks write to one shared journal and comparing its lines. Tests push input into the
 * headless backend, step frames of a chosen length, then take the journal, which empties it for
 * the next comparison. Other tests follow the clocks, the bounds on fixed steps, window events and
 * quitting. The last one checks the random generator without an engine.
 */
#include "EngineTest.hpp"

#include "platform/engine/DrawContext.hpp"
#include "platform/engine/Drawable.hpp"
#include "platform/engine/Objects.hpp"

#include <set>

namespace platform::engine::testing {
namespace {

using Lines = std::vector<std::string>;

// Takes part in every step of a frame once and notes it.
class Everything : public Component, public Drawable {
public:
    explicit Everything(Journal& journal) : journal_(journal) {}
    void Draw(DrawContext&) override { journal_.Add("draw"); }

protected:
    // Sets up a routine, a timer and a tween, so the next frame shows where each of them falls.
    // The doomed child is made and destroyed right here, so its OnDestroy line marks the place of
    // the cleanup within the frame.
    void Start() override {
        journal_.Add("Start");
        StartRoutine(Step());
        Invoke("timer", 0, [this] { journal_.Add("timer"); });
        engine().tweens().Value(*this, 0, 1, 1, [this](float) { journal_.Add("tween"); });
        Destroy(gameObject().CreateChild("doomed").AddComponent<Probe>(journal_, "doomed"));
    }
    void FixedUpdate() override { journal_.Add("FixedUpdate"); }
    void Update() override { journal_.Add("Update"); }
    void LateUpdate() override { journal_.Add("LateUpdate"); }
    void OnApplicationFocus(bool focused) override { journal_.Add(focused ? "focus" : "no focus"); }
    void OnApplicationPause(bool paused) override { journal_.Add(paused ? "pause" : "resume"); }

private:
    Routine Step() {
        co_await NextFrame();
        journal_.Add("routine");
    }
    Journal& journal_;
};

class Hooks : public FrameHooks {
public:
    explicit Hooks(Journal& journal) : journal_(journal) {}
    // Events of each kind are noted; one without text, such as a resize, gives the bare line
    // "input ".
    void OnInput(const InputEvent& event) override { journal_.Add("input " + event.text); }
    void OnLayout() override { journal_.Add("layout"); }

private:
    Journal& journal_;
};

class FrameLoopTest : public EngineTest {
protected:
    FrameLoopTest() : hooks(journal) { engine->AddHooks(hooks); }
    // Runs before the base destructor resets the engine, so the hooks are removed while both still
    // exist.
    ~FrameLoopTest() override { engine->RemoveHooks(hooks); }
    void Key(std::string text) {
        InputEvent event;
        event.kind = InputEvent::Kind::Text;
        event.text = std::move(text);
        backend.Push(std::move(event));
    }
    void Event(InputEvent::Kind kind) {
        InputEvent event;
        event.kind = kind;
        backend.Push(event);
    }
    Hooks hooks;
};

TEST_F(FrameLoopTest, EachFrameRunsItsStepsInTheFixedOrder) {
    auto& object = scene().CreateRoot("everything");
    object.AddComponent<Everything>(journal);
    // Mutes the per-frame lines of Probe only; Everything writes to the journal directly.
    journal.perFrame = false;
    Key("a");
    Frames(1, 0.02);
    EXPECT_EQ(journal.Take(), (Lines{"input a", "Start", "doomed.Awake", "doomed.OnEnable", "doomed.OnDisable",
                                     "FixedUpdate", "Update", "LateUpdate", "doomed.OnDestroy", "layout", "draw"}));
    Key("b");
    Key("c");
    Frames(1, 0.02);
    // The timer has a delay of 0, but it was set in the first frame's Start and fires only in this
    // second frame.
    EXPECT_EQ(journal.Take(), (Lines{"input b", "input c", "FixedUpdate", "Update", "routine", "timer", "tween",
                                     "LateUpdate", "layout", "draw"}));
}

TEST_F(FrameLoopTest, FixedStepsFollowGameTimeWithinTheirBounds) {
    struct Counter : Component {
        int steps = 0;
        float delta = 0;
        void FixedUpdate() override {
            ++steps;
            delta = engine().time().deltaTime();
        }
    };
    auto& counter = scene().CreateRoot("counter").AddComponent<Counter>();
    backend.Advance(*engine, 1.0, 1.0 / 60);
    // 60 frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s.
    EXPECT_EQ(counter.steps, 50);
    // Inside FixedUpdate, deltaTime reads as the fixed step and not as the frame's 1/60 s.
    EXPECT_EQ(counter.delta, engine->time().fixedDeltaTime());
    EXPECT_EQ(engine->time().frameCount(), 60u);

    // One long stall counts as a third of a second of game time.
    counter.steps = 0;
    const double before = Now();
    Frames(1, 5.0);
    EXPECT_DOUBLE_EQ(Now() - before, FrameTime::MaximumDeltaTime);
    // A third of a second divided by 0.02 s is about 16.7, so 16 whole steps fit.
    EXPECT_EQ(counter.steps, 16);
    EXPECT_FLOAT_EQ(engine->time().unscaledDeltaTime(), 5.0f);
    // Unscaled time has no such limit: 1 s from the first run plus the full 5 s.
    EXPECT_NEAR(engine->time().unscaledTime(), 6.0, 1e-9);

    // A shorter fixed step is still capped per frame, and the backlog dropped.
    engine->time().SetFixedDeltaTime(0.001f);
    counter.steps = 0;
    Frames(1, 0.1);
    // 0.1 s holds about 100 steps of 0.001 s, more than the cap lets through. Had the rest been
    // kept, the 1 ms frame below would run more than one step.
    EXPECT_EQ(counter.steps, FrameTime::MaximumFixedSteps);
    Frames(1, 0.001);
    EXPECT_EQ(counter.steps, FrameTime::MaximumFixedSteps + 1);
}

TEST_F(FrameLoopTest, TheEngineAppliesResizeFocusAndQuitBeforeTheHooksSeeThem) {
    auto& object = scene().CreateRoot("everything");
    object.AddComponent<Everything>(journal);
    journal.perFrame = false;
    Frames(1);
    journal.Take();

    backend.SetScreenSize(1280, 720);
    Event(InputEvent::Kind::FocusLost);
    Event(InputEvent::Kind::FocusLost); // no change: nothing to tell
    Frames(1);
    EXPECT_EQ(engine->application().screenWidth(), 1280);
    EXPECT_EQ(backend.lastFrame()->TargetHeight(), 720);
    const auto lines = journal.Take();
    // Three events give three input lines: the resize, then the first loss of focus, whose
    // callbacks come before its own input line, then the repeated loss, which calls nothing.
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 5),
              (Lines{"input ", "no focus", "pause", "input ", "input "}));

    engine->application().SetRunInBackground(true);
    Event(InputEvent::Kind::FocusGained);
    InputEvent garbage;
    garbage.kind = InputEvent::Kind::Resized;
    garbage.position = {std::numeric_limits<float>::quiet_NaN(), -5};
    backend.Push(garbage);
    Frames(1);
    EXPECT_EQ(journal.Take().at(0), "focus"); // and no "resume": it may run in the background
    EXPECT_EQ(engine->application().screenWidth(), 1280);

    Event(InputEvent::Kind::QuitRequested);
    // Quitting ends the run early: 1 frame of the 5 asked for.
    EXPECT_EQ(backend.Step(*engine, 5, 1.0 / 60), 1);
    EXPECT_FALSE(engine->isRunning());
}

TEST_F(FrameLoopTest, TheClocksAreTheBackendsAndTheLocalDateFollowsTheFrames) {
    const LocalDateTime start = engine->time().localNow();
    EXPECT_EQ(start.year, 2024);
    EXPECT_EQ(start.hour, 7); // midnight UTC in UTC+7
    EXPECT_EQ(start.weekday, 1);
    // 0.25 s is exact in binary and divides 3601.5 s into 14406 frames, so the clock lands on
    // 08:00:01.500 without drift.
    backend.Advance(*engine, 3600.0 + 1.5, 0.25);
    const LocalDateTime later = engine->time().localNow();
    EXPECT_EQ(later.hour, 8);
    EXPECT_EQ(later.second, 1);
    EXPECT_EQ(later.millisecond, 500);
    EXPECT_FLOAT_EQ(engine->time().smoothDeltaTime(), 0.25f);
}

TEST(RandomTest, RangesHoldTheirBoundsAndOneSeedFixesEveryDraw) {
    Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
        const float real = random.Range(5.0f, 10.0f);
        ASSERT_GE(real, 5.0f);
        ASSERT_LE(real, 10.0f);
        const float unit = random.Value01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    // The integers from -3 to 2 are six values, so each one came up and the upper bound did not.
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random.Range(4, 4), 4);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(random.Range(9, 2), 9);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    // The span of this range does not fit in an int, yet the result must stay below the excluded
    // maximum.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());

    Random first(42);
    Random second(42);
    Random fork = first.Fork();
    // The second generator is forked here, as the first was above, so both are still in step for
    // the Range comparison.
    EXPECT_EQ(second.Fork().NextBits(), fork.NextBits());
    EXPECT_EQ(first.Range(0, 1000000), second.Range(0, 1000000));
    EXPECT_NE(fork.NextBits(), first.NextBits());
}

} // namespace
} // namespace platform::engine::testing
