// The table chat end to end over loopback: the client's table and a second player at the same
// open table. The other's quick message shows its emoticon and text at the other's seat, its
// gift flies from its seat to the player's; the client's own quick message and free text go
// to the other and come back as the own bubble; gift lines claiming another's seat or naming
// seat 9 are refused by the server and nothing shows for them.
#include "tests/tableroad/TableRoad.hpp"

#include "messaging/RequestBody.hpp"
#include "platform/engine/Transform.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/TableChat.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tableroad {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::TableChat;
using RozIz::Libs::Body;

constexpr const char* Chat = "Canvas/Chat/";

std::string Bubble(int localSeat) { return std::string(Chat) + "Bubbles/Bubble" + std::to_string(localSeat); }

// The gift copies in flight or playing.
[[nodiscard]] std::vector<platform::engine::GameObject*> GiftsShown(const TableRoad& road) {
    std::vector<platform::engine::GameObject*> shown;
    auto* layer = road.table().chat->giftParent.Get();
    for (int i = 0; i < layer->childCount(); ++i) {
        if (auto* child = layer->GetChild(i); child->name() != "Templates" && child->activeSelf()) {
            shown.push_back(child);
        }
    }
    return shown;
}

[[nodiscard]] bool Accepted(const std::optional<Kestrum::NodeRef>& reply) {
    return reply.has_value() && (*reply)["ok"]->AsBool();
}

TEST(TableChatRoad, LinesAndGiftsGoBetweenTwoPlayersAndForgedGiftsShowNothing) {
    TableRoad road;
    const TableRoad::PeerAccount bob = road.SignUpPeer("chat-road-bob", "BobAtTheTable");
    ASSERT_TRUE(road.QuickLogin().has_value());
    road.EnterRoomOne();
    ASSERT_TRUE(road.Seated());
    Peer& bobTable = road.SeatPeer(bob, road.server.TablePort(), false);
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.IsActive("Players/Seat1"); }));
    ASSERT_EQ(CPlayer::posIndex, 0);

    // The other's quick message, at the other's seat.
    ASSERT_TRUE(Accepted(bobTable.Ask("chat", Body({{"msg", "[emoticon]_2"}}))));
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.IsActive(Bubble(1)); }));
    EXPECT_TRUE(road.driver.IsActive(Bubble(1) + "/Emoticon"));
    EXPECT_EQ(road.driver.Text(Bubble(1) + "/Line/Label"), "Ghét cái thằng ăn hôi");

    // The other's gift, from its seat to the player's.
    ASSERT_TRUE(Accepted(bobTable.Ask("chat", Body({{"msg", "1;0;[gift]_0"}}))));
    ASSERT_TRUE(road.FramesUntil([&] { return GiftsShown(road).size() == 1; }));
    ASSERT_TRUE(road.FramesUntil([&] { return GiftsShown(road).empty(); }, 5.0)) << "the gift lands, plays and goes";

    // Forged gifts are refused by the server: nobody hears them, nothing flies.
    const std::size_t lines = road.HeardOf("OnChat").size();
    for (const char* forged : {"0;1;[gift]_0", "1;9;[gift]_0"}) {
        const auto reply = bobTable.Ask("chat", Body({{"msg", forged}}));
        ASSERT_TRUE(reply.has_value()) << forged;
        EXPECT_FALSE((*reply)["ok"]->AsBool()) << forged;
    }
    static_cast<void>(road.FramesUntil([] { return false; }, 0.5));
    EXPECT_EQ(road.HeardOf("OnChat").size(), lines);
    EXPECT_TRUE(GiftsShown(road).empty());

    // The player's own quick message and free text reach the other and come back as the own
    // bubble; tags stay text.
    road.driver.Click("Canvas/PowerUps/btnChat");
    road.driver.Click(std::string(Chat) + "chatParent/Panel/Quick/btnQuick0");
    EXPECT_FALSE(road.driver.IsActive(std::string(Chat) + "chatParent"));
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.IsActive(Bubble(0)); }));
    EXPECT_EQ(road.driver.Text(Bubble(0) + "/Line/Label"), TableChat::QuickTexts[0]);
    const std::string text = "<color=red>Bắn mạnh lên</color>";
    road.driver.Click("Canvas/PowerUps/btnChat");
    road.driver.Type(std::string(Chat) + "chatParent/Panel/chatInput", text);
    road.driver.Click(std::string(Chat) + "chatParent/Panel/btnSend");
    ASSERT_TRUE(road.FramesUntil([&] { return bobTable.HeardOf("OnChat").size() == 4; }));
    std::vector<std::string> heardByBob;
    for (const auto& line : bobTable.HeardOf("OnChat")) {
        heardByBob.push_back(line["msg"]->Value());
    }
    EXPECT_EQ(heardByBob, (std::vector<std::string>{"[emoticon]_2", "1;0;[gift]_0", "[emoticon]_0", text}));
    EXPECT_EQ(bobTable.HeardOf("OnChat")[3]["playerId"]->Value(), CPlayer::userName);
    ASSERT_TRUE(road.FramesUntil([&] { return road.driver.Text(Bubble(0) + "/Line/Label") == text; }));
    EXPECT_FALSE(road.driver.IsActive(Bubble(0) + "/Emoticon"));
}

} // namespace
} // namespace tableroad
