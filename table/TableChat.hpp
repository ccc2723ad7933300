#pragma once

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/InputField.hpp"
#include "table/GiftEffect.hpp"
#include "table/GiftPool.hpp"

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace RozIz::client {

// The table's chat: the panel with four quick messages (each with its emoticon) and a free
// text, the speech bubbles at the seats, and the gifts thrown across the table. Lines go out
// as "chat" and are drawn only when the server's "OnChat" brings them back, the own ones too.
// Every line is shown as plain text (tags are not read); a gift flies only from its sender's
// own seat to a seat 0..3 and comes from a pool made when the scene starts. Seats are server
// seats; the bubbles are by local seat. Main thread only.
class TableChat final : public platform::ui::Controller {
public:
    static constexpr std::array<std::string_view, 4> QuickTexts{
        "Súng ống yếu quá", "Bắn mạnh lên các anh ơi", "Ghét cái thằng ăn hôi", "Đừng để anh phải cáu"};
    static constexpr std::size_t MaxHistory = 20;
    static constexpr float BubbleSeconds = 3.0f;
    static constexpr float GiftFlightSeconds = 0.5f;
    static constexpr std::size_t GiftsPerKind = 4;

    // Parts and scene lists: the panel and its input; the bubbles by local seat (first child
    // the emoticon picture, second child holding the label as its first child); the gift
    // templates and the layer their copies fly in; the emoticon pictures.
    platform::engine::Handle<platform::engine::GameObject> chatParent;
    platform::engine::Handle<platform::ui::InputField> chatInput;
    std::array<platform::engine::Handle<platform::engine::GameObject>, 4> listChatShow;
    std::vector<platform::engine::Handle<GiftEffect>> listGift;
    platform::engine::Handle<platform::engine::GameObject> giftParent;
    std::vector<std::string> listSpriteEmoticon;

    std::vector<std::string> listQuickMsg;
    // The free texts sent, the oldest first.
    std::deque<std::string> listHistory;

    void SetListQuickMsg();
    void showChat(bool show);
    void HideChatParent() { showChat(false); }
    // Quick message i (0..3): the panel closes and the line goes out.
    void ChatQuickMsg(int index);
    // The input's text, unless empty: the panel closes, the line goes out, the input empties.
    void ChatNormal();
    // A line from the player at the server seat.
    void ShowChat(int serverSeat, const std::string& message);

    [[nodiscard]] const table::GiftPool& gifts() const { return gifts_; }

    // A copy (the prefab's instance) points its scene lists at the copied objects.
    void OnCloned(const platform::engine::CloneMap& copies) override;

protected:
    void OnAwake() override;
    void Start() override;

private:
    void Send(const std::string& line);
    void ThrowGift(int kind, int from, int to);
    [[nodiscard]] platform::engine::Routine HideChat(platform::engine::Handle<platform::engine::GameObject> bubble);

    table::GiftPool gifts_;
};

} // namespace RozIz::client
