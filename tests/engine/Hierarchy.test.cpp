/*
 * Checks the object tree and what refers into it: finding by path, sibling order, moving between
 * parents, copying, handles, lookups by type and instance slots. The fixture builds one small tree
 * for the path and order tests, while the others make their own roots. Destroyed components vanish
 * from handles and lookups at once, but their owners let go of them later, so some tests step a
 * frame before they check what is left.
 */
#include "EngineTest.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/Colored.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"

#include <cmath>

namespace platform::engine::testing {
namespace {

class HierarchyTest : public EngineTest {
protected:
    // Canvas / Panel / {btnLogin, userName, btnLogin (a second one)}
    GameObject& Build() {
        auto& canvas = scene().CreateRoot("Canvas");
        auto& panel = canvas.CreateChild("Panel");
        panel.CreateChild("btnLogin");
        panel.CreateChild("userName").SetActive(false);
        panel.CreateChild("btnLogin").SetName("btnLogin");
        return canvas;
    }
    // Joins the child names in sibling order, such as "a,b,c", so one comparison covers the whole
    // order.
    static std::string Names(const GameObject& parent) {
        std::string names;
        for (int i = 0; i < parent.childCount(); ++i) {
            names += (i > 0 ? "," : "") + parent.GetChild(i)->name();
        }
        return names;
    }
};

TEST_F(HierarchyTest, PathsFindInactiveObjectsAndMissesReadAsNull) {
    auto& canvas = Build();
    auto* panel = canvas.Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(scene().Find("Canvas/Panel/userName"), panel->GetChild(1));
    EXPECT_EQ(engine->scenes().Find("Canvas/Panel/btnLogin"), panel->GetChild(0)); // the first of a name
    // An empty path, an empty part beside a slash and an unknown name all miss. The empty path
    // does not fall back to the canvas itself.
    for (const char* miss : {"", "Panel/", "/Panel", "Panel//btnLogin", "Panel/nothing", "Nothing"}) {
        SCOPED_TRACE(miss);
        EXPECT_EQ(canvas.Find(miss), nullptr);
    }
    EXPECT_EQ(scene().Find("Elsewhere/Panel"), nullptr);
    // Valid indices here are 0 to 2; the first one outside on either side reads as null.
    EXPECT_EQ(panel->GetChild(-1), nullptr);
    EXPECT_EQ(panel->GetChild(3), nullptr);
}

TEST_F(HierarchyTest, SiblingIndexMovesAndClamps) {
    auto& panel = *Build().Find("Panel");
    panel.GetChild(0)->SetName("a");
    panel.GetChild(1)->SetName("b");
    panel.GetChild(2)->SetName("c");
    // The cases run in sequence on one panel, each starting from the order the last one left:
    // moving a to 2 gives b,c,a, and moving it to 0 restores a,b,c. Inserting or reordering a case
    // changes what the later ones must expect. Indices out of range clamp, so -5 acts as 0 and 99
    // as 2.
    const struct {
        const char* name;
        int index;
        const char* order;
    } cases[] = {{"a", 2, "b,c,a"}, {"a", 0, "a,b,c"}, {"c", -5, "c,a,b"}, {"c", 99, "a,b,c"}, {"b", 1, "a,b,c"}};
    for (const auto& move : cases) {
        SCOPED_TRACE(std::string(move.name) + " to " + std::to_string(move.index));
        panel.Find(move.name)->SetSiblingIndex(move.index);
        EXPECT_EQ(Names(panel), move.order);
        EXPECT_EQ(panel.Find(move.name)->GetSiblingIndex(), std::clamp(move.index, 0, 2));
    }
}

TEST_F(HierarchyTest, SetParentKeepsTheWorldPlaceOrTheLocalValuesAndRefusesCycles) {
    auto& mirrored = scene().CreateRoot("Mirrored");
    mirrored.transform().SetLocalPosition(Vec2{100, 50});
    // A mirror with a uniform size: the kept world place has an exact local form.
    mirrored.transform().SetLocalScale({-2, 2, 1});
    mirrored.transform().SetLocalRotation(30);
    auto& item = scene().CreateRoot("Item");
    item.transform().SetLocalPosition(Vec2{10, 20});
    item.transform().SetLocalRotation(15);

    const Affine2 before = item.transform().WorldMatrix();
    item.SetParent(&mirrored, true);
    const Affine2 after = item.transform().WorldMatrix();
    // Compares the whole matrix, because the item's local position, rotation and scale have to
    // change under the turned and mirrored parent while its world place stays. The tolerance
    // allows for rounding on the way.
    for (const auto& [p, q] : {std::pair{before.a, after.a},
                               {before.b, after.b},
                               {before.c, after.c},
                               {before.d, after.d},
                               {before.tx, after.tx},
                               {before.ty, after.ty}}) {
        EXPECT_NEAR(p, q, 1e-3);
    }
    EXPECT_EQ(mirrored.childCount(), 1);
    // Item was a root too; under a parent it no longer counts as one, which leaves Mirrored.
    EXPECT_EQ(scene().rootCount(), 1);

    item.SetParent(nullptr, false);
    // With false the local values are kept, and for a root these are also the world values.
    EXPECT_EQ(item.transform().localPosition().xy(), item.transform().position().xy());
    EXPECT_EQ(item.scene(), &scene());

    platform::log::Capture log;
    auto& child = mirrored.CreateChild("Child");
    // A parent inside the moved object would close a loop, so the call logs and leaves the tree as
    // it was.
    mirrored.SetParent(&child);
    EXPECT_EQ(mirrored.parent(), nullptr);
    EXPECT_TRUE(log.Contains("inside it"));
    auto detached = GameObject::CreateDetached(*engine, "Template");
    // A detached object is refused as well: its parent stays null.
    detached->SetParent(&mirrored);
    EXPECT_EQ(detached->parent(), nullptr);
}

TEST_F(HierarchyTest, MovingUnderAnInactiveParentDeactivates) {
    auto& hidden = scene().CreateRoot("Hidden");
    hidden.SetActive(false);
    auto& object = scene().CreateRoot("Object");
    object.AddComponent<Probe>(journal, "o");
    // Drops the Awake and OnEnable lines, so the check below sees only what the move caused.
    journal.Take();
    object.SetParent(&hidden);
    EXPECT_FALSE(object.activeInHierarchy());
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"o.OnDisable"}));
}

// Points at a part of its own object, which a copy must re-point.
class Holder : public Component {
public:
    Handle<GameObject> part;
    Handle<Probe> probe;
    int value = 0;

protected:
    // Runs on the copy, whose handles at first still point into the source tree. Remap swaps each
    // for its counterpart in the copy, so a new handle field in this class needs its own line
    // here.
    void OnCloned(const CloneMap& copies) override {
        part = copies.Remap(part);
        probe = copies.Remap(probe);
    }
};

// Holds what it cannot share with a copy.
class Unique : public Component {
public:
    // A unique_ptr member leaves the class without a copy constructor, so Instantiate drops this
    // component from the copy and logs it.
    std::unique_ptr<int> owned = std::make_unique<int>(1);
};

TEST_F(HierarchyTest, InstantiateCopiesTheTreeWithItsComponentsAndRemapsInnerHandles) {
    auto row = GameObject::CreateDetached(*engine, "Row");
    // The copy takes over the inactive state, so its probe stays asleep until the copy is
    // activated further down.
    row->SetActive(false);
    row->transform().SetLocalPosition(Vec2{3, 4});
    auto& label = row->CreateChild("label");
    auto& probe = label.AddComponent<Probe>(journal, "row");
    auto& holder = row->AddComponent<Holder>();
    holder.part = Handle<GameObject>(label);
    holder.probe = Handle<Probe>(probe);
    holder.value = 42;
    auto& outside = scene().CreateRoot("Outside");
    auto& list = scene().CreateRoot("List");
    row->AddComponent<Unique>();
    EXPECT_TRUE(journal.Take().empty()); // a template never wakes

    platform::log::Capture log;
    GameObject& copy = Instantiate(*row, list);
    EXPECT_EQ(copy.name(), "Row");
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.parent(), &list);
    EXPECT_EQ(copy.transform().localPosition().xy(), (Vec2{3, 4}));
    EXPECT_EQ(copy.Get<Unique>(), nullptr);
    EXPECT_TRUE(log.Contains("cannot be copied"));
    auto* copiedHolder = copy.Get<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_EQ(copiedHolder->value, 42);
    // Find starts at the copy, so equality shows that the handle now points at the copied label
    // and not at the template's.
    EXPECT_EQ(copiedHolder->part.Get(), copy.Find("label"));
    EXPECT_EQ(copiedHolder->probe.Get(), copy.Find("label")->Get<Probe>());
    EXPECT_TRUE(journal.Take().empty()); // inactive copy

    copy.SetActive(true);
    // The copied probe kept its tag and its journal, so it writes as "row" too.
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"row.Awake", "row.OnEnable"}));
    // A handle to something outside the copied tree stays as it was.
    holder.part = Handle<GameObject>(outside);
    EXPECT_EQ(Instantiate(*row, scene()).Get<Holder>()->part.Get(), &outside);
}

TEST_F(HierarchyTest, HandlesAndLookupsSkipDestroyedComponents) {
    auto& object = scene().CreateRoot("A");
    auto& first = object.AddComponent<Probe>(journal, "first");
    auto& second = object.AddComponent<Probe>(journal, "second");
    object.CreateChild("C").AddComponent<Probe>(journal, "child");
    // The search includes the object itself: two probes on A and one on C.
    EXPECT_EQ(object.GetAllInChildren<Probe>().size(), 3u);
    const Handle<Probe> handle(first);
    Destroy(first);
    EXPECT_FALSE(handle);
    EXPECT_EQ(object.Get<Probe>(), &second);
    EXPECT_EQ(object.GetAll<Probe>().size(), 1u);
    EXPECT_EQ(object.InChildren<Holder>(), nullptr);
    // D has no Probe, so the search climbs to A, where it passes over the destroyed first.
    EXPECT_EQ(object.CreateChild("D").InParent<Probe>(), &second);
    Frames(1);
    EXPECT_EQ(object.components().size(), 1u);
}

// A component that is also a service other layers look up through a weak registry.
class Service : public Component, public Colored {
public:
    [[nodiscard]] Color color() const override { return Color::Black(); }
    void SetColor(const Color&) override {}
};

TEST_F(HierarchyTest, AComponentIsSharedAsAnyOfItsBasesAndFoundSceneWide) {
    auto& service = scene().CreateRoot("svc").AddComponent<Service>();
    // Held weakly, the entry does not keep the service alive.
    const std::weak_ptr<Colored> registry = service.Shared<Colored>();
    EXPECT_EQ(registry.lock().get(), static_cast<Colored*>(&service));
    EXPECT_EQ(service.Shared<Probe>(), nullptr);

    auto& hidden = engine->scenes().persistentScene().CreateRoot("hidden");
    hidden.SetActive(false);
    auto& asleep = hidden.AddComponent<Service>();
    auto& off = scene().CreateRoot("off").AddComponent<Service>();
    off.SetEnabled(false);
    // Only service qualifies: asleep sits on an inactive object and off is disabled. Passing true
    // lets both in.
    EXPECT_EQ(engine->scenes().FindObjectOfType<Colored>(), &service);
    EXPECT_EQ(engine->scenes().FindObjectsOfType<Service>().size(), 1u);
    // The active scene comes before the persistent one, so off precedes asleep although it was
    // made later.
    EXPECT_EQ(engine->scenes().FindObjectsOfType<Service>(true), (std::vector<Service*>{&service, &off, &asleep}));

    Destroy(service.gameObject());
    // The object is let go during the frame, so one has to pass before the weak pointer can
    // expire.
    Frames(1);
    EXPECT_EQ(registry.lock(), nullptr); // the engine held the last owner
}

struct FirstWins : Component {
    // Static, so there is one slot per type and it outlives the engine of a single test.
    static inline InstanceSlot<FirstWins> instance;
};
struct LastWins : Component {
    static inline InstanceSlot<LastWins> instance;
};

TEST_F(HierarchyTest, InstanceSlotsAreLookupsThatSayNoOnceTheHolderIsDestroyed) {
    auto& first = scene().CreateRoot("1").AddComponent<FirstWins>();
    auto& second = scene().CreateRoot("2").AddComponent<FirstWins>();
    EXPECT_TRUE(FirstWins::instance.ClaimFirst(first));
    EXPECT_FALSE(FirstWins::instance.ClaimFirst(second));
    EXPECT_EQ(FirstWins::instance.Get(), &first);

    auto& old = scene().CreateRoot("old").AddComponent<LastWins>();
    auto& fresh = scene().CreateRoot("new").AddComponent<LastWins>();
    LastWins::instance.ClaimLast(old);
    LastWins::instance.ClaimLast(fresh);
    Destroy(old.gameObject());
    EXPECT_EQ(LastWins::instance.Get(), &fresh); // the old one going does not clear it

    // Keeps the component's memory alive, so the slot must read empty because its holder is
    // destroyed, not because it was freed.
    const auto kept = first.Shared<FirstWins>();
    Destroy(first.gameObject());
    EXPECT_FALSE(FirstWins::instance);
    // A destroyed holder no longer blocks the slot, so the claim refused above now succeeds.
    EXPECT_TRUE(FirstWins::instance.ClaimFirst(second));
    // Destroys just the component this time, not its object; the slot empties all the same.
    Destroy(fresh);
    EXPECT_FALSE(LastWins::instance);
}

} // namespace
} // namespace platform::engine::testing
