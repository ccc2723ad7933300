// The table's toasts: two slots of three seconds, the newest first, a bounded queue that comes
// out oldest first, and the player events that raise them.
#include "tests/tableviews/SeaTable.hpp"

#include "platform/engine/Scene.hpp"
#include "table/views/ToastSlot.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tableviews {
namespace {

// A toast bar that keeps its text.
class TextSlot final : public platform::engine::Component, public table::views::ToastSlot {
public:
    // Copies the text, since a view may not outlive the call that passes it.
    void Show(std::string_view text) override { shown = text; }
    std::string shown;
};

class Toasts : public testing::Test {
protected:
    // The two children of the layer are the slots. They are handed to the views before the first
    // frame, and the tests then start with both hidden.
    Toasts() {
        auto& layer = sea.driver.engine().scenes().activeScene().CreateRoot("Toasts");
        for (const char* name : {"Toast0", "Toast1"}) {
            layer.CreateChild(name).AddComponent<TextSlot>();
        }
        sea.views().SetToastParent(&layer);
        sea.Frames(1);
    }

    [[nodiscard]] bool Showing(const char* slot) const { return sea.driver.IsActive(std::string("Toasts/") + slot); }
    [[nodiscard]] std::string Text(const char* slot) const {
        return sea.driver.Get<TextSlot>(std::string("Toasts/") + slot).shown;
    }
    // The child order tells which toast is newest: the slot shown last is moved to index 0.
    [[nodiscard]] std::string First() const {
        return sea.driver.Find("Toasts").GetChild(0)->name();
    }

    SeaTable sea{{.fish = 1}};
};

// On the test's clock "một" comes at 0 s, "hai" and "ba" at 1 s. At 3.05 s the first slot is free
// again and takes "ba", at 4.05 s "hai" has gone, and at 6.05 s "ba" has too.
TEST_F(Toasts, TwoShowTheNewestFirstAndAThirdWaitsForTheOlder) {
    EXPECT_FALSE(Showing("Toast0"));
    EXPECT_FALSE(Showing("Toast1"));
    sea.views().CheckToast("một");
    EXPECT_TRUE(Showing("Toast0"));
    EXPECT_EQ(Text("Toast0"), "một");
    sea.Advance(1.0);
    sea.views().CheckToast("hai");
    EXPECT_TRUE(Showing("Toast1"));
    EXPECT_EQ(Text("Toast1"), "hai");
    EXPECT_EQ(First(), "Toast1");
    sea.views().CheckToast("ba");
    EXPECT_EQ(sea.views().toasts().toastQueue().size(), 1U);

    // "một" has been up 3 s: its slot takes "ba" and the first place.
    sea.Advance(2.05);
    EXPECT_TRUE(Showing("Toast0"));
    EXPECT_EQ(Text("Toast0"), "ba");
    EXPECT_EQ(First(), "Toast0");
    EXPECT_TRUE(sea.views().toasts().toastQueue().empty());
    sea.Advance(1.0);
    EXPECT_FALSE(Showing("Toast1"));
    sea.Advance(2.0);
    EXPECT_FALSE(Showing("Toast0"));
}

TEST_F(Toasts, TheQueueKeepsTheNewestAndComesOutOldestFirst) {
    const std::size_t sent = table::views::ToastQueue::MaxQueued + 10;
    // Sends MaxQueued + 12 toasts with no time passing. Toasts 0 and 1 go straight into the slots,
    // so MaxQueued + 10 reach the queue and the ten oldest of them, 2 to 11, are dropped.
    for (std::size_t i = 0; i < sent + 2; ++i) {
        sea.views().CheckToast("toast " + std::to_string(i));
    }
    // A reference, so the size check at the end sees the queue after the slots have drawn from it.
    const auto& queue = sea.views().toasts().toastQueue();
    ASSERT_EQ(queue.size(), table::views::ToastQueue::MaxQueued);
    EXPECT_EQ(queue.front(), "toast 12");
    EXPECT_EQ(queue.back(), "toast " + std::to_string(sent + 1));
    // Both slots were filled at the same moment, so they run out together and take two entries.
    sea.Advance(3.05);
    EXPECT_EQ(Text("Toast0") + "|" + Text("Toast1"), "toast 12|toast 13");
    EXPECT_EQ(queue.size(), table::views::ToastQueue::MaxQueued - 2);
}

// The pushes name the player by id, "an", while the toasts show the nickname given on entering,
// "An". No frame runs between the events, so the first two still hold the slots and the third has
// to queue.
TEST_F(Toasts, PlayersJoiningLeavingAndBombingAreToasted) {
    sea.Enter("an", 1, "An");
    EXPECT_EQ(Text("Toast0"), "An đã tham gia bàn chơi");
    sea.Push("OnUseBomb", R"({"playerId":"an"})");
    EXPECT_EQ(Text("Toast1"), "An vừa sử dụng bomb");
    sea.Push("OnLeavePlayer", R"({"reason":0,"playerId":"an"})");
    ASSERT_EQ(sea.views().toasts().toastQueue().size(), 1U);
    EXPECT_EQ(sea.views().toasts().toastQueue().front(), "An đã rời khỏi bàn chơi");
}

} // namespace
} // namespace tableviews
