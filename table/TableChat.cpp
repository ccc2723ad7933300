/*
 * Lines leave through Send and are drawn later by ShowChat, where ChatMessage::Read sorts the text
 * into a kind that leads to a text bubble, an emoticon or a gift flight. An emoticon travels as a
 * prefix and an index, which the receiver looks up in its own lists, so their order must agree
 * between clients. Hiding a bubble and landing a gift happen after the starting call has returned,
 * so both hold handles and test them again.
 */
#include "table/TableChat.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/UIController.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/ChatMessage.hpp"
#include "table/GamePlayController.hpp"
#include "table/SeatMapping.hpp"
#include "table/TableClient.hpp"

#include <algorithm>

namespace RozIz::client {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using table::ChatMessage;

struct Bubble {
    platform::ui::Image* picture = nullptr;
    platform::ui::Text* label = nullptr;
};

// A missing child or component leaves its pointer null, so callers test the picture and the label
// separately.
[[nodiscard]] Bubble PartsOf(GameObject& bubble) {
    Bubble parts;
    if (GameObject* first = bubble.GetChild(0)) {
        parts.picture = first->Get<platform::ui::Image>();
    }
    if (GameObject* second = bubble.GetChild(1); second != nullptr && second->GetChild(0) != nullptr) {
        parts.label = second->GetChild(0)->Get<platform::ui::Text>();
    }
    return parts;
}

} // namespace

void TableChat::OnAwake() { SetListQuickMsg(); }

void TableChat::Start() {
    if (auto* layer = giftParent.Get()) {
        gifts_.Fill(listGift, *layer, GiftsPerKind);
    }
}

// Handles copied with the lists still name the template's bubbles and gifts; without the remap a
// copy would draw on the original's objects.
void TableChat::OnCloned(const platform::engine::CloneMap& copies) {
    for (auto& bubble : listChatShow) {
        bubble = copies.Remap(bubble);
    }
    for (auto& gift : listGift) {
        gift = copies.Remap(gift);
    }
}

void TableChat::SetListQuickMsg() { listQuickMsg.assign(QuickTexts.begin(), QuickTexts.end()); }

void TableChat::showChat(bool show) {
    if (auto* panel = chatParent.Get()) {
        panel->SetActive(show);
    }
}

void TableChat::ChatQuickMsg(int index) {
    HideChatParent();
    Send(std::string(ChatMessage::EmoticonPrefix) + std::to_string(index));
}

void TableChat::ChatNormal() {
    auto* input = chatInput.Get();
    if (input == nullptr || input->text().empty()) {
        return;
    }
    HideChatParent();
    const std::string line = input->text();
    Send(line);
    // Room is made before adding, so the history never passes MaxHistory: with 20 lines stored,
    // the oldest goes and the new one becomes the twentieth. A line is kept here even when Send
    // found no client.
    if (listHistory.size() >= MaxHistory) {
        listHistory.pop_front();
    }
    listHistory.push_back(line);
    input->SetText("");
}

void TableChat::Send(const std::string& line) {
    if (auto* client = table::TableClient()) {
        client->Chat(line);
    } else {
        platform::log::Debug("TableChat: no connection for a chat line");
    }
}

void TableChat::ShowChat(int serverSeat, const std::string& message) {
    const auto* table = GamePlayController::instance.Get();
    if (table == nullptr || !table::SeatMapping::IsSeat(serverSeat)) {
        platform::log::Debug("TableChat: a line from seat " + std::to_string(serverSeat) + " is not drawn");
        return;
    }
    // The player's own line coming back counts as activity whatever its kind, so this runs before
    // the line is read.
    if (serverSeat == CPlayer::posIndex) {
        if (const auto popups = messaging::upward::Instance<messaging::upward::UIController>::Get()) {
            popups->ResetAfkTime();
        }
    }
    // One emoticon index is used in both lists, so the shorter one sets the limit: four texts and
    // three pictures give 3.
    const int emoticons = static_cast<int>(std::min(listQuickMsg.size(), listSpriteEmoticon.size()));
    const ChatMessage line =
        ChatMessage::Read(message, serverSeat, emoticons, static_cast<int>(gifts_.kinds()));
    // The gift is thrown before the bubble is looked up, so it flies even when the sender's seat
    // has no bubble.
    if (line.kind == ChatMessage::Kind::Gift) {
        ThrowGift(line.index, line.from, line.to);
    }
    GameObject* bubble = listChatShow[static_cast<std::size_t>(table->ServerPosToLocal(serverSeat))].Get();
    if (bubble == nullptr) {
        return;
    }
    // These kinds have no words to show, and a bubble still open from an earlier line is closed at
    // once.
    if (line.kind == ChatMessage::Kind::Gift || line.kind == ChatMessage::Kind::Refused) {
        bubble->SetActive(false);
        return;
    }
    bubble->SetActive(true);
    const Bubble parts = PartsOf(*bubble);
    const bool emoticon = line.kind == ChatMessage::Kind::Emoticon;
    if (parts.picture != nullptr) {
        parts.picture->gameObject().SetActive(emoticon);
        if (emoticon) {
            parts.picture->SetSprite(listSpriteEmoticon[static_cast<std::size_t>(line.index)]);
        }
    }
    if (parts.label != nullptr) {
        parts.label->SetText(emoticon ? listQuickMsg[static_cast<std::size_t>(line.index)] : message);
    }
    StartRoutine(HideChat(Handle<GameObject>(*bubble)));
}

void TableChat::ThrowGift(int kind, int from, int to) {
    const auto* table = GamePlayController::instance.Get();
    const auto start = table != nullptr ? table->GetPosByIndexGift(from) : std::nullopt;
    const auto end = table != nullptr ? table->GetPosByIndexGift(to) : std::nullopt;
    // Both seat positions must be known before the pool is asked, so a throw that can't be drawn
    // takes no gift from it.
    GiftEffect* gift = start && end ? gifts_.Obtain(kind) : nullptr;
    if (gift == nullptr) {
        platform::log::Debug("TableChat: gift " + std::to_string(kind) + " not drawn: none free");
        return;
    }
    GameObject& object = gift->gameObject();
    object.transform().SetLocalPosition(*start);
    engine()
        .tweens()
        .LocalMove(object, *end, GiftFlightSeconds)
        .OnComplete([landed = Handle<GiftEffect>(*gift)] {
            if (auto* live = landed.Get()) {
                live->Run();
            }
        });
}

platform::engine::Routine TableChat::HideChat(Handle<GameObject> bubble) {
    co_await platform::engine::WaitSeconds{BubbleSeconds};
    if (auto* live = bubble.Get()) {
        live->SetActive(false);
    }
}

} // namespace RozIz::client
