/*
 * Lists the card rooms of one game and rank and carries the player's choice of a room to the
 * server. The game and rank live in CPlayer::gameId and CPlayer::rankId, which GetListRoom reads
 * when it sends the request, so they must be set first. Show, ChangeRank and Refresh lead to
 * GetListRoom, and its reply goes to ShowRooms, which fills the reused rows. A row's button comes
 * back through JoinTable, or through AskPassword and then JoinLocked, with the room kept in
 * lockedRoom_ between the two.
 */
#include "shell/community/RoomController.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/json/JSONErrors.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/RoomItem.hpp"
#include "shell/community/RowList.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"

#include <algorithm>
#include <vector>

namespace shell::community {

using Kestrum::NodeRef;
using platform::engine::GameObject;
using platform::engine::Handle;
using RozIz::client::CPlayer;
using RozIz::client::GameId;

void RoomController::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<RoomController>("RoomController")
        .Field("maxTableInRank", &RoomController::maxTableInRank)
        .Custom("tabColor", [](RoomController& browser,
                               platform::ui::FieldReader& reader) { return fields::ReadColors(reader, browser.tabColor); })
        .Custom("roomItemPrefab",
                [](RoomController& browser, platform::ui::FieldReader& reader) {
                    return fields::ReadPrefab(reader, browser.roomItemPrefab);
                })
        .Part("window/toggleParent", &RoomController::toggleParent)
        .Part("window/list/Viewport/listTableParent", &RoomController::listTableParent)
        .Part("window/passwordPanel", &RoomController::passwordPanel)
        .Part("window/passwordPanel/box/passwordInput", &RoomController::passwordInput)
        .Method("Show", &RoomController::Show)
        .Method("ChangeRank", &RoomController::ChangeRank)
        .Method("Refresh", &RoomController::Refresh)
        .Method("JoinLocked", &RoomController::JoinLocked)
        .Method("HidePassword", &RoomController::HidePassword);
}

void RoomController::Show(bool active) {
    if (!OpenWhen(active)) {
        return;
    }
    // Comes before the game check, so a password panel left open at the last closing is gone even
    // when the opening stops at the alert.
    HidePassword();
    if (CPlayer::gameId == GameId::NONE) {
        Alert("Error GameId");
        return;
    }
    GameObject* parent = listTableParent.Get();
    const GameObject* row = roomItemPrefab.Get();
    if (parent != nullptr && (row == nullptr || !rows::Make(*parent, *row, maxTableInRank))) {
        rows::HideAll(*parent);
    }
    ChangeRank(CPlayer::rankId);
}

// Closing forgets the game: the next opening needs one again.
void RoomController::OnDisable() {
    CPlayer::gameId = GameId::NONE;
    CPlayer::rankId = 0;
}

void RoomController::ChangeRank(int rank) {
    if (const GameObject* tabs = toggleParent.Get()) {
        for (int i = 0; i < tabs->childCount(); ++i) {
            if (auto* label = tabs->GetChild(i)->InChildren<platform::ui::Text>(true)) {
                // A tab's child index is its rank: for rank 1 of three tabs, tab 1 takes
                // tabColor[1] and tabs 0 and 2 take tabColor[0].
                label->SetColor(tabColor[i == rank ? 1 : 0]);
            }
        }
    }
    // Set before GetListRoom, which sends it, and kept so that Refresh asks for the same rank.
    CPlayer::rankId = rank;
    HideAllRow();
    GetListRoom();
}

void RoomController::Refresh() {
    HideAllRow();
    GetListRoom();
}

void RoomController::HideAllRow() {
    if (const GameObject* parent = listTableParent.Get()) {
        rows::HideAll(*parent);
    }
}

void RoomController::GetListRoom() {
    ShowLoading();
    if (auto* server = Server()) {
        // The request may outlast the browser, so the reply goes through a Handle and is dropped
        // when the browser is gone.
        server->ListRoom(CPlayer::gameId, CPlayer::rankId, [self = Handle<RoomController>(*this)](const NodeRef& reply) {
            if (RoomController* live = self.Get()) {
                live->ShowRooms(reply);
            }
        });
    }
}

std::string RoomController::RoomName(std::string name) {
    if (name != DefaultRoomName) {
        return name;
    }
    return std::string(listRoomName[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(listRoomName.size())))]);
}

void RoomController::ShowRooms(const NodeRef& reply) {
    HideLoading();
    if (IntOr(reply["code"]) != SuccessCode) {
        Alert("Không thể lấy danh sách bàn chơi lúc này");
        return;
    }
    const GameObject* parent = listTableParent.Get();
    if (parent == nullptr) {
        return;
    }
    const std::vector<NodeRef> rooms = reply["data"]->Childs();
    // A negative maxTableInRank counts as 0; cast without that, it would become a huge size and
    // lift the limit. With 20 rows, 35 rooms give 20.
    const std::size_t count = std::min(rooms.size(), static_cast<std::size_t>(std::max(maxTableInRank, 0)));
    for (std::size_t i = 0; i < count; ++i) {
        const NodeRef& room = rooms[i];
        // A room is read in full before its row is shown; a JSONError skips that room alone and
        // leaves its row hidden.
        try {
            const std::int32_t roomId = room["id"].To<std::int32_t>();
            const std::int64_t blind = room["blind"].To<std::int64_t>();
            std::string name = RoomName(room["name"].ToText().value_or(""));
            const std::int32_t players = room["numberOfPlayer"].To<std::int32_t>();
            const std::int32_t seats = room["maxPlayer"].To<std::int32_t>();
            // A lock flag that does not read counts as open and keeps the room listed, unlike the
            // id, blind and seat numbers, which have no fallback.
            const bool locked = room["isLock"].TryTo<bool>().value_or(false);
            const char* type = CPlayer::gameId == GameId::TLMN && seats == 2 ? "Solo" : "Truyền thống";
            if (auto* item = rows::Show<RoomItem>(*parent, static_cast<int>(i))) {
                item->SetInfor(roomId, type, name, blind, players, seats, "");
                // Needed for open rooms too: rows are reused and SetInfor leaves the lock alone,
                // so an open room could keep the lock of the one shown before it.
                item->SetLocked(locked);
            }
        } catch (const Kestrum::JSONError& error) {
            platform::log::Debug(std::string("card rooms: a room that does not read: ") + error.what());
        }
    }
}

void RoomController::JoinTable(std::int64_t roomId, const std::string& pass, bool toView) {
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    // The handler captures nothing of the browser, so the answer is still shown when the popup has
    // been closed or destroyed meanwhile.
    server->JoinTable(CPlayer::gameId, roomId, pass, toView, [](const NodeRef& reply) {
        const std::int32_t code = IntOr(reply["code"]);
        if (code == SuccessCode) {
            // No card game in this client: the lobby's development notice in place of its scene.
            Alert(std::string(shell::popups::UIController::FeatureInDevelopment));
            return;
        }
        Alert("Loi: " + std::to_string(code));
    });
}

void RoomController::AskPassword(std::int64_t roomId) {
    // JoinLocked is given no room, so the id waits here; the input is emptied so that a password
    // typed for another room is not sent for this one.
    lockedRoom_ = roomId;
    if (auto* input = passwordInput.Get()) {
        input->SetText("");
    }
    parts::SetShown(passwordPanel, true);
}

void RoomController::JoinLocked() {
    const platform::ui::InputField* input = passwordInput.Get();
    // An empty input leaves the panel open for another try; otherwise the panel closes before the
    // join is sent, whatever the server answers.
    if (input == nullptr || input->text().empty()) {
        return;
    }
    const std::string password = input->text();
    HidePassword();
    JoinTable(lockedRoom_, password, false);
}

void RoomController::HidePassword() { parts::SetShown(passwordPanel, false); }

} // namespace shell::community
