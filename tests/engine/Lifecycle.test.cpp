/*
 * Checks which hooks a component gets and when, from waking through its frames to destruction,
 * scene loads and quitting. Probes and small components write to the shared journal; a test acts
 * on the tree or steps a frame, and Take then returns just the lines that this caused. Tests pick
 * the frame length to decide whether a fixed step falls due, and mute the per-frame lines where
 * only the other hooks matter.
 */
#include "EngineTest.hpp"

#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Objects.hpp"

namespace platform::engine::testing {
namespace {

using Lines = std::vector<std::string>;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, HooksRunInOrderAndStartPrecedesTheFirstUpdate) {
    auto& object = scene().CreateRoot("A");
    object.AddComponent<Probe>(journal, "a");
    object.AddComponent<Probe>(journal, "b");
    // On an active object AddComponent wakes the component before it returns, so a is enabled
    // before b exists. Start is absent because it waits for a frame.
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));

    Frames(1, 0.02); // exactly one fixed step is due
    // The frame goes hook by hook, not component by component: both probes get Start before either
    // gets FixedUpdate.
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update",
                                     "a.LateUpdate", "b.LateUpdate"}));
    Frames(1, 0.01); // no fixed step due yet
    EXPECT_EQ(journal.Take(), (Lines{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

// Frames of 5 ms here: no fixed step falls due.
TEST_F(LifecycleTest, ActivationPropagatesDownTheTreeAndWakesOnlyOnce) {
    auto& parent = scene().CreateRoot("P");
    auto& child = parent.CreateChild("C");
    auto& hidden = parent.CreateChild("H");
    // Switched off before its probe is added, so h sleeps until hidden itself is activated.
    hidden.SetActive(false);
    parent.AddComponent<Probe>(journal, "p");
    child.AddComponent<Probe>(journal, "c");
    hidden.AddComponent<Probe>(journal, "h");
    Frames(1, 0.005);
    journal.Take();

    parent.SetActive(false);
    // To be active in the hierarchy, an object needs its parents active too. The child's own flag
    // is untouched, which is why it comes back with the parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    EXPECT_EQ(journal.Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
    Frames(1, 0.005);
    EXPECT_TRUE(journal.Take().empty());

    parent.SetActive(true);
    // Neither p nor c wakes again, and h stays silent because its own flag is still off.
    EXPECT_EQ(journal.Take(), (Lines{"p.OnEnable", "c.OnEnable"}));
    hidden.SetActive(true);
    EXPECT_EQ(journal.Take(), (Lines{"h.Awake", "h.OnEnable"}));
    Frames(1, 0.005);
    EXPECT_EQ(journal.Take(),
              (Lines{"h.Start", "p.Update", "c.Update", "h.Update", "p.LateUpdate", "c.LateUpdate", "h.LateUpdate"}));
}

TEST_F(LifecycleTest, ADisabledComponentWakesButIsNotEnabledUntilItIsEnabled) {
    auto& object = scene().CreateRoot("A");
    object.SetActive(false);
    auto& probe = object.AddComponent<Probe>(journal, "a");
    probe.SetEnabled(false);
    EXPECT_TRUE(journal.Take().empty());
    object.SetActive(true);
    // Awake needs only an active object; OnEnable and Start also need the component enabled.
    EXPECT_EQ(journal.Take(), (Lines{"a.Awake"}));
    Frames(1, 0.005);
    EXPECT_TRUE(journal.Take().empty());

    probe.SetEnabled(true);
    EXPECT_EQ(journal.Take(), (Lines{"a.OnEnable"}));
    Frames(1, 0.005);
    EXPECT_EQ(journal.Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
}

// Destroys its target in its first Update.
class Destroyer : public Component {
public:
    explicit Destroyer(GameObject& target) : target_(target) {}

protected:
    void Update() override {
        // The handle reads null once the target is destroyed, so later Updates do nothing.
        if (auto* target = target_.Get()) {
            Destroy(*target);
        }
    }

private:
    Handle<GameObject> target_;
};

TEST_F(LifecycleTest, DestroyDetachesAtOnceAndRunsOnDestroyAtTheEndOfTheFrame) {
    auto& parent = scene().CreateRoot("P");
    auto& doomed = parent.CreateChild("D");
    doomed.CreateChild("Inner").AddComponent<Probe>(journal, "inner");
    auto& probe = doomed.AddComponent<Probe>(journal, "d");
    const Handle<Probe> handle(probe);
    // Holds the memory past the frame, so the handle must read null because of the destroyed state
    // and not because the component was freed.
    const auto held = probe.Shared<Probe>();
    parent.AddComponent<Destroyer>(doomed);
    journal.Take();
    journal.perFrame = false;
    Frames(1);

    const auto lines = journal.Take();
    // The inner probe was added first and starts first, but disabling and destroying go from the
    // top down: d before inner.
    EXPECT_EQ(lines,
              (Lines{"inner.Start", "d.Start", "d.OnDisable", "inner.OnDisable", "d.OnDestroy", "inner.OnDestroy"}));
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(parent.Find("D"), nullptr);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(handle.Lock(), nullptr);
    EXPECT_TRUE(held->IsDestroyed()); // kept alive by held, yet destroyed
    Frames(1);
    EXPECT_TRUE(journal.Take().empty());
}

// The first-wins persistent singleton of a scene manager, with a probe after it.
class Manager : public Component {
public:
    static inline InstanceSlot<Manager> instance;
    explicit Manager(Journal& journal) : journal_(journal) {}

protected:
    void Awake() override {
        journal_.Add(gameObject().name() + ".Manager.Awake");
        // The first claimant keeps the slot and moves to the persistent scene. A later one has its
        // object destroyed here, while its own Awake is still running.
        instance.ClaimPersistent(*this);
    }
    void OnDestroy() override { journal_.Add(gameObject().name() + ".Manager.OnDestroy"); }

private:
    Journal& journal_;
};

TEST_F(LifecycleTest, ACopyDestroyedInItsOwnAwakeWakesNothingMoreAndOnlyWhatWokeIsDestroyed) {
    for (const std::string name : {"first", "second"}) {
        auto& root = scene().CreateRoot(name);
        // Inactive while it is filled. Otherwise the second Manager would wake on being added and
        // destroy the root before its probe and child were there.
        root.SetActive(false);
        root.AddComponent<Manager>(journal);
        root.AddComponent<Probe>(journal, name + ".after");
        root.CreateChild("child").AddComponent<Probe>(journal, name + ".child");
    }
    scene().GetRoot(0)->SetActive(true);
    Frames(1);
    journal.Take();

    auto& copy = *scene().Find("second");
    copy.SetActive(true);
    // Waking stops after Manager: neither the probe behind it nor the one on the child gets its
    // Awake.
    EXPECT_EQ(journal.Take(), (Lines{"second.Manager.Awake"}));
    EXPECT_EQ(scene().Find("second"), nullptr);
    Frames(1);
    const auto lines = journal.Take();
    // Searched and not compared whole, since the first object's per-frame lines are in the journal
    // as well. Manager woke and so gets OnDestroy; the two probes never did and must leave no
    // line.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "second.Manager.OnDestroy"), lines.end());
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("second.after"), std::string::npos) << line;
        EXPECT_EQ(line.find("second.child"), std::string::npos) << line;
    }
    ASSERT_NE(Manager::instance.Get(), nullptr);
    EXPECT_EQ(Manager::instance->gameObject().name(), "first");
    EXPECT_EQ(Manager::instance->gameObject().scene(), &engine->scenes().persistentScene());
}

// Wakes before the others of its scene, as a language table must.
class Early : public Probe {
public:
    using Probe::Probe;
    // Lower values wake first, so early precedes new1 although its root is built later.
    [[nodiscard]] int WakeOrder() const override { return -1; }
};

TEST_F(LifecycleTest, SceneLoadsDisableAndDestroyTheOldSceneBeforeTheNewOneWakesAndKeepPersistentObjects) {
    engine->scenes().Register("Old", [this](Scene& built) -> std::optional<std::string> {
        built.CreateRoot("keep").AddComponent<Probe>(journal, "keep");
        auto& root = built.CreateRoot("old");
        root.AddComponent<Probe>(journal, "old1");
        root.CreateChild("inner").AddComponent<Probe>(journal, "old2");
        return std::nullopt;
    });
    engine->scenes().Register("New", [this](Scene& built) -> std::optional<std::string> {
        built.CreateRoot("a").AddComponent<Probe>(journal, "new1");
        built.CreateRoot("b").AddComponent<Early>(journal, "early");
        // Marks the end of building. No Awake line comes before it in the check, so components do
        // not wake while the scene is being built.
        journal.Add("built");
        return std::nullopt;
    });
    engine->scenes().LoadScene("Old");
    Frames(1);
    DontDestroyOnLoad(*scene().Find("keep"));
    Frames(1);
    journal.Take();
    journal.perFrame = false;

    const auto op = engine->scenes().LoadScene("New", [this] { journal.Add("loaded"); });
    // LoadScene only requests the change; the next frame carries it out.
    EXPECT_FALSE(op->IsDone());
    Frames(1);
    EXPECT_TRUE(op->IsDone());
    // The new scene is built while the old one still lives. Then all of the old scene is disabled
    // before any of it is destroyed, and the callback runs last, after the new objects woke. Start
    // is left for the frame after, and keep has no line because it lives on.
    EXPECT_EQ(journal.Take(), (Lines{"built", "old1.OnDisable", "old2.OnDisable", "old1.OnDestroy", "old2.OnDestroy",
                                     "early.Awake", "early.OnEnable", "new1.Awake", "new1.OnEnable", "loaded"}));
    EXPECT_EQ(scene().name(), "New");
    EXPECT_NE(engine->scenes().Find("keep"), nullptr);
    Frames(1);
    EXPECT_EQ(journal.Take(), (Lines{"early.Start", "new1.Start"}));
}

TEST_F(LifecycleTest, QuittingRunsOnQuitEverywhereBeforeAnythingIsDestroyed) {
    scene().CreateRoot("here").AddComponent<Probe>(journal, "here");
    auto& kept = scene().CreateRoot("kept");
    kept.AddComponent<Probe>(journal, "kept");
    DontDestroyOnLoad(kept);
    Frames(1);
    journal.Take();

    engine->application().Quit();
    Frames(3);
    EXPECT_FALSE(engine->isRunning());
    // One frame ran before the quit and one in which it took effect; the other two asked for are
    // not presented.
    EXPECT_EQ(backend.presentedFrames(), 2);
    const auto lines = journal.Take();
    // Compares only the tail, as the last frame's per-frame lines come first. After both OnQuit
    // lines the active scene is torn down completely, and then the persistent one.
    EXPECT_EQ(std::vector(lines.end() - 6, lines.end()), (Lines{"here.OnQuit", "kept.OnQuit", "here.OnDisable",
                                                                "here.OnDestroy", "kept.OnDisable", "kept.OnDestroy"}));
}

} // namespace
} // namespace platform::engine::testing
