// "reloadCash": the server changed a balance (a top-up, a refund, an admin's correction),
// with its reason.
#include "messaging/push/PushFields.hpp"
#include "messaging/push/PushHandlers.hpp"
#include "messaging/upward/GM.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/TaiXiuController.hpp"
#include "messaging/upward/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "world/GameRozIz.hpp"

namespace RozIz::Libs::push {

using client::CPlayer;
using client::RoomType;
using Kestrum::NodeRef;
using messaging::upward::GamePlayController;
using messaging::upward::GM;
using messaging::upward::Instance;
using messaging::upward::TaiXiuController;
using messaging::upward::UIController;
using shell::session::BroadcastReceiver;

namespace {

// The own balance after the change, raised to every screen that shows it.
void AnnounceOwnBalance(std::int64_t balance, const std::string& reason) {
    if (const auto gm = Instance<GM>::Get()) {
        gm->ChangeBalance(balance, reason);
    }
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH, balance);
    BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_SLOT, balance);
    if (const auto taiXiu = Instance<TaiXiuController>::Get()) {
        taiXiu->UpdatePlayerCashWhenServer(balance);
    }
}

// The own seat's label at an open table. Only the signed-in player's seat: the change is of
// the signed-in player's balance, and no other seat may show it.
void ShowOnOwnSeat(const GameRozIz& world, std::int64_t balance) {
    const auto table = Instance<GamePlayController>::Get();
    if (table == nullptr || CPlayer::roomType != RoomType::Freedom) {
        return;
    }
    const Player* own = world.getPlayer(CPlayer::userName);
    if (own != nullptr && own->Id == CPlayer::id) {
        table->ChangeBalance(own->PosIndex, balance);
    }
}

} // namespace

void ReloadCash(GameRozIz* world, const NodeRef& body) {
    const std::int64_t userId = Long(body, "userid");
    const std::int64_t changeCash = Long(body, "changeCash");
    const std::string reason = Text(body, "reason");
    const bool own = CPlayer::isLogin() && userId == CPlayer::id;
    std::int64_t balance = 0;
    if (own && __builtin_add_overflow(CPlayer::balance, changeCash, &balance)) {
        return; // no balance is that large: the push is wrong
    }
    // The new balance is taken once: a listener of the balance event may store it in the
    // session before the seat is shown.
    if (own) {
        AnnounceOwnBalance(balance, reason);
    }
    if (const auto ui = Instance<UIController>::Get()) {
        ui->Alert("Số dư tài khoản thay đổi " +
                      client::StringUtil::abbreviateNumber(static_cast<double>(changeCash), 2) + "\nLý do: " + reason,
                  true);
    }
    if (own && world != nullptr) {
        ShowOnOwnSeat(*world, balance);
    }
}

} // namespace RozIz::Libs::push
