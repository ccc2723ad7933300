// WorldLiteNet: leaving the table, its summary and the chat line.
#include "messaging/RozIzClient.hpp"
#include "platform/log/Log.hpp"
#include "shell/core/GM.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "table/GamePlayController.hpp"
#include "table/ResumeRecord.hpp"
#include "table/WorldLiteNet.hpp"

#include <algorithm>

namespace RozIz::client {
namespace {

using shell::session::BroadcastReceiver;

constexpr float LobbyDelaySeconds = 0.5f;

} // namespace

// Only sends the request. The records, the balance and the screen change in OnQuitReply, once the
// server has answered; without a connection nothing happens beyond the log line.
void WorldLiteNet::QuitGame() {
    Libs::RozIzClient* client = Client();
    if (client == nullptr) {
        platform::log::Debug("WorldLiteNet: QuitGame: no connection to leave the table by");
        return;
    }
    const Handle<WorldLiteNet> self(*this);
    client->QuitGame([self](const Kestrum::NodeRef& reply) {
        if (auto* live = self.Get()) {
            live->OnQuitReply(reply);
        }
    });
}

// Whatever the reply says, the table is recorded as left and auto-shoot is ended. Only an accepted
// quit goes on to the balance.
void WorldLiteNet::OnQuitReply(const Kestrum::NodeRef& reply) {
    const bool solo = CPlayer::roomType == RoomType::Solo;
    if (GM* gm = GM::instance.Get()) {
        table::WriteLeftTable(*gm, solo);
    }
    EndAutoShoot(GamePlayController::instance.Get());
    // A missing or unreadable "ok" counts as a refusal. A Freedom room then still shows the
    // summary, while the other rooms stop here.
    if (!reply["ok"].TryTo<bool>().value_or(false)) {
        if (CPlayer::roomType == RoomType::Freedom) {
            ShowInforWhenDisconnect();
        }
        return;
    }
    // The balance is stored before the broadcasts, so a receiver that reads CPlayer sees the new
    // amount. Unreadable cash skips both broadcasts but does not stop the leaving.
    if (const auto cash = reply["cash"].TryTo<std::int64_t>()) {
        CPlayer::balance = *cash;
        BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_TX, CPlayer::balance);
        BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, CPlayer::balance);
    } else {
        platform::log::Debug("WorldLiteNet: the quit reply's cash does not read; the balance stays");
    }
    // A duel goes to the lobby after half a second and shows no summary; the other rooms show the
    // summary instead.
    if (solo) {
        if (GM* gm = GM::instance.Get()) {
            StartRoutine(gm->LoadSceneWithDelay(std::string(CPlayer::SCENE_LOBBY), LobbyDelaySeconds));
        }
    } else {
        ShowInforWhenDisconnect();
    }
}

// Left on, the toggle's handler would start another target picker after the table is gone.
void WorldLiteNet::EndAutoShoot(GamePlayController* table) {
    // Without a table nothing is changed, isShoot and the lock included.
    if (table == nullptr) {
        return;
    }
    if (auto* toggle = table->btnAutoShoot.Get(); toggle != nullptr && toggle->isOn()) {
        toggle->SetIsOn(false);
    }
    table->allowSnip = false;
    if (auto* lock = Lock()) {
        lock->Clear();
    }
    isShoot = false;
}

// Shows the summary and fills it from the players still seated in the world, so it has to run
// while the world still holds them. The own player goes to the own labels, the rest to the list
// rows.
void WorldLiteNet::ShowInforWhenDisconnect() {
    if (auto* panel = inforPanel.Get()) {
        panel->SetActive(true);
    }
    if (auto* table = GamePlayController::instance.Get()) {
        table->SetIsGame(false);
    }
    const auto sea = world();
    std::vector<PlayerInfor> others;
    // The world is tested in the loop's condition, so without one the loop is skipped and the list
    // stays empty.
    for (int seat = 0; sea != nullptr && seat < Libs::GameRozIz::Seats; ++seat) {
        const Libs::Player* player = sea->PlayerAt(seat);
        if (player == nullptr) {
            continue;
        }
        if (player->PlayerId != CPlayer::userName) {
            others.emplace_back("", player->Nickname, player->Avatar, player->CashGain, player->ExpGain);
            continue;
        }
        // Experience and level are copied back to the session here, so they are taken over even if
        // the labels are missing.
        CPlayer::exp = player->Exp;
        CPlayer::level = player->Level;
        if (auto* nickname = myInforWhenQuit[0].Get()) {
            nickname->SetText(player->Nickname);
        }
        auto* loader = shell::pictures::ImageLoader::instance.Get();
        if (auto* avatar = myAvatarWhenQuit.Get(); avatar != nullptr && loader != nullptr) {
            loader->LoadAvatarFromUrl(*avatar, player->Avatar);
        }
        if (auto* gained = myInforWhenQuit[1].Get()) {
            gained->SetText(StringUtil::FormatNumber(player->CashGain));
        }
    }
    ShowOtherPlayerInfo(others);
}

void WorldLiteNet::ShowOtherPlayerInfo(const std::vector<PlayerInfor>& players) {
    // The shorter list sets the limit: three players and two rows show the first two players,
    // while two players and three rows leave the third row as it was.
    const std::size_t rows = std::min(players.size(), listPlayerEnd.size());
    for (std::size_t i = 0; i < rows; ++i) {
        PlayerEnd* row = listPlayerEnd[i].Get();
        if (row == nullptr) {
            // Row and player share one index, so a missing row skips its player instead of moving
            // that player to the next row.
            continue;
        }
        row->gameObject().SetActive(true);
        const PlayerInfor& player = players[i];
        row->Show(player.getUsername(), player.getAvatar(), player.getCashGain(), false, 0, false);
    }
}

// A world that still holds objects counts as a running table and is left alone. With no world or
// an empty one the table is quit.
void WorldLiteNet::CheckDisconnect() {
    const auto sea = world();
    if (sea != nullptr && !sea->allObjects.empty()) {
        return;
    }
    // Hidden before the request, because OnQuitReply may show the panel again.
    if (auto* panel = inforPanel.Get()) {
        panel->SetActive(false);
    }
    QuitGame();
}

void WorldLiteNet::Chat(const std::string& message) {
    // Without a connection the message is dropped.
    if (Libs::RozIzClient* client = Client()) {
        client->Chat(message);
    }
}

} // namespace RozIz::client
