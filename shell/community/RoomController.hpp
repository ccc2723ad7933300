#pragma once

#include "messaging/json/JSONNode.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/ui/Geometry.hpp"
#include "shell/community/CommunityPopup.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::ui {
class ComponentRegistry;
class InputField;
} // namespace platform::ui

namespace shell::community {

// The card-room browser: the rooms of the card game the session names (CPlayer::gameId), by
// rank (the tabs, CPlayer::rankId), in maxTableInRank reused rows (RoomItem). Opening lists the
// session's rank; closing forgets the game and the rank. A room with a password asks for it
// before the join. The card game itself is not part of this client: a join the server accepts
// shows the development notice. Requests use the card-game routes ("rs103", "rs102").
// Main thread only.
class RoomController final : public CommunityPopup {
public:
    static inline platform::engine::InstanceSlot<RoomController> instance;

    static constexpr std::int32_t SuccessCode = 200;
    // The names a room called "default" shows, one picked at random at each listing.
    static constexpr std::array<std::string_view, 3> listRoomName{"Vào đây các con gà", "Mình anh chấp tất",
                                                                  "Thử xem ai kết 3 bích nào!"};
    static constexpr std::string_view DefaultRoomName = "default";

    // The scene-file type "RoomController": "maxTableInRank", "tabColor" ([other tabs, the
    // selected tab]), "roomItemPrefab"; parts under "window" (toggleParent, the rows'
    // container, the password panel and its input); operations "Show" (bool), "ChangeRank"
    // (int), "Refresh", "JoinLocked", "HidePassword".
    static void Register(platform::ui::ComponentRegistry& registry);

    std::int32_t maxTableInRank = 20;
    std::array<platform::ui::Color, 2> tabColor{};
    platform::engine::Handle<const platform::engine::GameObject> roomItemPrefab;

    // Opens the browser on the session's rank ("Error GameId" without a game), or closes it.
    void Show(bool active) override;
    void ChangeRank(int rank);
    void Refresh();
    void HideAllRow();
    void GetListRoom();
    void JoinTable(std::int64_t roomId, const std::string& pass, bool toView);
    // A "rs103" reply on the rows.
    void ShowRooms(const Kestrum::NodeRef& reply);

    // The password of a locked room: asked for, then joined with (JoinLocked) or dropped.
    void AskPassword(std::int64_t roomId);
    void JoinLocked();
    void HidePassword();

protected:
    void OnPopupAwake() override { instance.ClaimFirst(*this); }
    void OnDisable() override;

private:
    [[nodiscard]] std::string RoomName(std::string name);

    platform::engine::Handle<platform::engine::GameObject> toggleParent;
    platform::engine::Handle<platform::engine::GameObject> listTableParent;
    platform::engine::Handle<platform::engine::GameObject> passwordPanel;
    platform::engine::Handle<platform::ui::InputField> passwordInput;
    std::int64_t lockedRoom_ = 0;
};

} // namespace shell::community
