// The table's chat: quick messages and free texts sent through the manager's client, the
// bubbles drawn from the server's "OnChat", gifts thrown across the table from a pool, and
// the lines that must not be drawn.
#include "tests/table/TableScene.hpp"

#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "platform/engine/Transform.hpp"
#include "table/TableChat.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tabletest {
namespace {

using RozIz::client::TableChat;

// Pushes the server's chat lines into a table scene and checks the bubbles, the gift copies and
// the idle-time reset that follow. In the other direction it clicks and types in the chat panel
// and reads what went out from the manager's transport, after a call to ConnectManager. Players
// are entered at server seats while bubbles are named by local seat, so expected bubbles are
// turned by the view of the test's own player at seat 1.
constexpr const char* Panel = "Canvas/Chat/chatParent";

// Takes the local seat, where 0 is the own player, not the server's number.
std::string Bubble(int localSeat) { return "Canvas/Chat/Bubbles/Bubble" + std::to_string(localSeat); }

class TableChatTest : public ::testing::Test {
protected:
    // With the own player at server seat 1, server seats 0 to 3 are drawn at local seats 1, 0, 3
    // and 2: bob at seat 2 has bubble 3 and ann at seat 3 has bubble 2.
    TableChatTest() {
        scene.Enter("me", 1, 5000, "Me");
        scene.Enter("bob", 2, 3000, "Bob");
        scene.Enter("ann", 3, 3000, "Ann");
        scene.ShowTable();
    }

    // The id and the message go into the JSON as they are, without escaping, so they must hold no
    // quotes or backslashes.
    void Chat(const std::string& playerId, const std::string& message) {
        scene.Push("OnChat", R"({"playerId":")" + playerId + R"(","msg":")" + message + R"("})");
    }
    TableChat& chat() { return *scene.table().chat.Get(); }
    // The gift copies in flight or playing.
    std::vector<platform::engine::GameObject*> GiftsShown() {
        std::vector<platform::engine::GameObject*> shown;
        auto* layer = chat().giftParent.Get();
        for (int i = 0; i < layer->childCount(); ++i) {
            // The layer also holds the templates and the copies waiting inactive in the pool,
            // neither of which is a gift on show.
            if (auto* child = layer->GetChild(i); child->name() != "Templates" && child->activeSelf()) {
                shown.push_back(child);
            }
        }
        return shown;
    }
    std::vector<std::string> SentLines() const {
        std::vector<std::string> lines;
        for (const auto& sent : scene.managerTransport->sent()) {
            // The transport records every route, so other traffic is left out here; the lines keep
            // the order in which they were sent.
            if (sent.route == "chat") {
                lines.push_back(sent.envelope["data"]["msg"]->Value());
            }
        }
        return lines;
    }

    TableScene scene;
};

TEST_F(TableChatTest, AQuickMessageShowsItsEmoticonAndTextAtTheSendersSeatForThreeSeconds) {
    Chat("bob", "[emoticon]_2");
    // Bob sits at server seat 2, which is local seat 3 for a player at seat 1.
    const std::string bubble = Bubble(3);
    EXPECT_TRUE(scene.driver.IsActive(bubble));
    EXPECT_TRUE(scene.driver.IsActive(bubble + "/Emoticon"));
    EXPECT_EQ(scene.driver.Get<platform::ui::Image>(bubble + "/Emoticon").sprite(), "emoticon_2");
    EXPECT_EQ(scene.driver.Text(bubble + "/Line/Label"), "Ghét cái thằng ăn hôi");
    scene.driver.Advance(2.9);
    EXPECT_TRUE(scene.driver.IsActive(bubble));
    // 2.9 + 0.2 = 3.1 seconds, just past the three that a bubble lasts.
    scene.driver.Advance(0.2);
    EXPECT_FALSE(scene.driver.IsActive(bubble));
}

TEST_F(TableChatTest, OtherLinesArePlainTextWhateverTagsOrNumbersTheyHold) {
    for (const std::string line : {"[emoticon]_7", "<color=red>Bắn</color> <b>đi</b>", "xin chào"}) {
        SCOPED_TRACE(line);
        Chat("ann", line);
        const std::string bubble = Bubble(2);
        EXPECT_TRUE(scene.driver.IsActive(bubble));
        EXPECT_FALSE(scene.driver.IsActive(bubble + "/Emoticon"));
        // The label holds the tags exactly as they were sent.
        EXPECT_EQ(scene.driver.Text(bubble + "/Line/Label"), line);
        // With rich text on, the label would treat the tags as formatting and not show them.
        EXPECT_FALSE(scene.driver.Get<platform::ui::Text>(bubble + "/Line/Label").supportRichText());
    }
}

TEST_F(TableChatTest, ASecondLineReplacesTheBubbleWhichStillHidesThreeSecondsAfterTheFirst) {
    Chat("bob", "một");
    scene.driver.Advance(2.0);
    Chat("bob", "hai");
    EXPECT_EQ(scene.driver.Text(Bubble(3) + "/Line/Label"), "hai");
    // 3.1 seconds after the first line but only 1.1 after the second, so a second line does not
    // start the time again.
    scene.driver.Advance(1.1);
    EXPECT_FALSE(scene.driver.IsActive(Bubble(3)));
}

TEST_F(TableChatTest, AGiftFliesFromTheSendersSeatToItsSeatAndPlaysThere) {
    // Kind 1 from server seat 2, bob's own, to server seat 3.
    Chat("bob", "2;3;[gift]_1");
    EXPECT_FALSE(scene.driver.IsActive(Bubble(3))) << "a gift shows no bubble";
    auto shown = GiftsShown();
    // Ends the test when there is no gift, because the lines below read shown[0].
    ASSERT_EQ(shown.size(), 1U);
    // The gift places are asked for by the server seats that stand in the line, unlike the
    // bubbles.
    const auto from = *scene.table().GetPosByIndexGift(2);
    const auto to = *scene.table().GetPosByIndexGift(3);
    EXPECT_EQ(shown[0]->transform().localPosition().x, from.x);
    EXPECT_EQ(shown[0]->transform().localPosition().y, from.y);
    // The flight is over by 0.55 seconds; the copy then stays in place while its animation plays.
    scene.driver.Advance(0.55);
    EXPECT_NEAR(shown[0]->transform().localPosition().x, to.x, 0.01);
    EXPECT_NEAR(shown[0]->transform().localPosition().y, to.y, 0.01);
    EXPECT_TRUE(shown[0]->Get<platform::ui::Animator>()->enabled()) << "the gift plays where it lands";
    scene.driver.Advance(1.0);
    EXPECT_TRUE(GiftsShown().empty()) << "the gift's last frame hides it, free for the next one";
}

TEST_F(TableChatTest, HostileGiftLinesAreNotDrawnAtAll) {
    // In order: a seat that is not bob's, a target seat off the table, a kind that does not exist,
    // a kind that is no number, and a gift without seats.
    for (const std::string line : {"1;3;[gift]_0", "2;9;[gift]_0", "2;3;[gift]_77", "2;3;[gift]_x", "[gift]_1"}) {
        SCOPED_TRACE(line);
        Chat("bob", line);
        EXPECT_TRUE(GiftsShown().empty());
        EXPECT_FALSE(scene.driver.IsActive(Bubble(3)));
    }
    // A line from someone not at the table reaches no bubble either.
    Chat("nobody", "xin chào");
    // All four bubbles are checked, since an unknown sender has no seat whose bubble could be
    // singled out.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(scene.driver.IsActive(Bubble(seat)));
    }
}

TEST_F(TableChatTest, GiftsComeFromAPoolThatNeverGrows) {
    const std::size_t made = chat().gifts().size();
    // Three kinds of gift with the same number of copies each, made before any gift is thrown.
    EXPECT_EQ(made, 3 * TableChat::GiftsPerKind);
    // No time passes between the throws, so none of the copies can land and be used again.
    for (int i = 0; i < 10; ++i) {
        Chat("bob", "2;0;[gift]_0");
    }
    EXPECT_EQ(GiftsShown().size(), TableChat::GiftsPerKind) << "a throw while every copy flies is not drawn";
    EXPECT_EQ(chat().gifts().size(), made);
    // Longer than a flight and its animation together, so every copy is free again.
    scene.driver.Advance(2.0);
    Chat("bob", "2;0;[gift]_0");
    EXPECT_EQ(GiftsShown().size(), 1U);
}

TEST_F(TableChatTest, TheOwnLineComingBackResetsTheIdleTimeAndOthersDoNot) {
    Chat("bob", "chào");
    EXPECT_EQ(scene.log.Count("ResetAfkTime()"), 0U);
    Chat("me", "chào");
    // Only the line under the own player's id counts; bob's before it left the count at 0.
    EXPECT_EQ(scene.log.Count("ResetAfkTime()"), 1U);
    EXPECT_TRUE(scene.driver.IsActive(Bubble(0)));
}

TEST_F(TableChatTest, QuickMessagesAndFreeTextsGoOutAndThePanelCloses) {
    scene.ConnectManager();
    scene.driver.Click("Canvas/PowerUps/btnChat");
    EXPECT_TRUE(scene.driver.IsActive(Panel));
    // Quick button 2 sends the text "[emoticon]_2", the same form that comes back from the server.
    scene.driver.Click(std::string(Panel) + "/Panel/Quick/btnQuick2");
    EXPECT_FALSE(scene.driver.IsActive(Panel));
    scene.driver.Click("Canvas/PowerUps/btnChat");
    // An empty text sends nothing and leaves the panel open.
    scene.driver.Click(std::string(Panel) + "/Panel/btnSend");
    EXPECT_TRUE(scene.driver.IsActive(Panel));
    scene.driver.Type(std::string(Panel) + "/Panel/chatInput", "Cá to quá!");
    scene.driver.Click(std::string(Panel) + "/Panel/btnSend");
    EXPECT_FALSE(scene.driver.IsActive(Panel));
    // Sending also empties the input, so the next opening starts blank.
    EXPECT_EQ(scene.driver.Text(std::string(Panel) + "/Panel/chatInput"), "");
    // Two lines for three send clicks: the one with the empty text sent nothing.
    EXPECT_EQ(SentLines(), (std::vector<std::string>{"[emoticon]_2", "Cá to quá!"}));
    EXPECT_FALSE(scene.driver.IsActive(Bubble(0))) << "the bubble waits for the server's echo";
}

TEST_F(TableChatTest, TheHistoryKeepsTheLastTwentyTexts) {
    scene.ConnectManager();
    for (int i = 1; i <= 21; ++i) {
        // Each send closes the panel, so every round has to open it again.
        scene.driver.Click("Canvas/PowerUps/btnChat");
        scene.driver.Type(std::string(Panel) + "/Panel/chatInput", "line " + std::to_string(i));
        scene.driver.Click(std::string(Panel) + "/Panel/btnSend");
    }
    // Ends the test on a wrong size, as front and back must not be called on an empty list.
    ASSERT_EQ(chat().listHistory.size(), 20U);
    EXPECT_EQ(chat().listHistory.front(), "line 2");
    EXPECT_EQ(chat().listHistory.back(), "line 21");
}

} // namespace
} // namespace tabletest
