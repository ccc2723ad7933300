// A player sits down or leaves: the world's seats, the session, the seat panels, the duel's
// waiting controls, the seat list of the connection driver, sounds and toasts.
#include "messaging/push/PlaySound.hpp"
#include "messaging/push/PushFields.hpp"
#include "messaging/push/PushHandlers.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/UIController.hpp"
#include "messaging/upward/WorldLiteNet.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/GameRozIz.hpp"
#include "world/Numeric.hpp"

namespace RozIz::Libs::push {

using client::CPlayer;
using client::RoomType;
using Kestrum::NodeRef;
using messaging::upward::GamePlayController;
using messaging::upward::Instance;
using messaging::upward::SoundManager;
using messaging::upward::UIController;
using messaging::upward::WorldLiteNet;
using TableObject = GamePlayController::TableObject;

namespace {

[[nodiscard]] bool IsOwn(const Player& player) { return player.PlayerId == CPlayer::userName; }

[[nodiscard]] int SeatedCount(const GameRozIz& world) {
    int seated = 0;
    for (int seat = 0; seat < GameRozIz::Seats; ++seat) {
        seated += world.PlayerAt(seat) != nullptr ? 1 : 0;
    }
    return seated;
}

// The own player sat down: the session takes the seat and the table balance, and the
// power-ups resume the cool-downs still running.
void TakeOwnSeat(GamePlayController& table, const Player& player) {
    if (CPlayer::roomType == RoomType::Freedom) {
        CPlayer::balance = player.Cash;
    } else {
        CPlayer::balanceSolo = player.Cash;
    }
    CPlayer::posIndex = player.PosIndex;
    table.CheckSnipCoolDown(player.TimeUseSnipe);
    table.CheckSpeedUpCoolDown(player.TimeUseRapidFire);
}

// A second player in a duel room: the start countdown runs unless the duel does.
void OpponentArrived(GamePlayController& table) {
    if (!table.soloplaying()) {
        table.SetActive(TableObject::countDownStartObj, true);
        table.StartCountDown();
    }
    table.SetActive(TableObject::btnInviteSolo, false);
    table.SetActive(TableObject::waitingText, false);
}

// The duel room is down to one player: back to waiting, unless a duel with time left on its
// clock runs on.
void BackToWaiting(GamePlayController& table) {
    const float remain = table.remainTimeCountDown();
    if (table.soloplaying() && remain > 0 && remain < Config::SOLO_DURATION) {
        return;
    }
    table.SetUpRemainTimeSolo(numeric::TruncateSaturating<std::int32_t>(Config::SOLO_DURATION));
    table.SetActive(TableObject::countDownStartObj, false);
    table.SetActive(TableObject::btnInviteSolo, true);
    table.SetActive(TableObject::waitingText, true);
    table.setSoloplaying(false);
    table.SetActive(TableObject::btnQuitGame, true);
    table.StopCountDown();
    table.PlayVersusMoveOut();
}

} // namespace

void OnEnterPlayer(GameRozIz& world, const NodeRef& body) {
    const std::string playerId = Text(body, "playerId");
    const std::int32_t posIndex = Int(body, "posIndex");
    if (posIndex < 0 || posIndex >= GameRozIz::Seats) {
        return; // no such seat
    }
    // Reading "data" may throw; the world is then unchanged.
    const Player* seated = world.RegisterPlayer(playerId, posIndex, body["data"]);
    const auto table = Instance<GamePlayController>::Get();
    const auto net = Instance<WorldLiteNet>::Get();
    if (seated == nullptr || table == nullptr || net == nullptr) {
        return;
    }
    // A copy: the screens called below may change the world. Its PosIndex is the seat the
    // player holds: an id seated already keeps its own, whatever the push says.
    const Player player = *seated;
    if (IsOwn(player)) {
        TakeOwnSeat(*table, player);
    } else if (CPlayer::roomType == RoomType::Solo && table->CountPlayer() >= 2) {
        OpponentArrived(*table);
    }
    table->ActivePlayer(player.PosIndex, player.Cash, player.Level, player.Avatar, player.Nickname, true);
    net->AddPlayerActive(player.PosIndex, playerId);
    PlaySound(&SoundManager::PlayerJoin);
    net->CheckToast(player.Nickname + " đã tham gia bàn chơi");
}

void OnLeavePlayer(GameRozIz& world, const NodeRef& body) {
    const auto reason = static_cast<Config::QuitReason>(Int(body, "reason"));
    const std::string playerId = Text(body, "playerId");
    const Player* seated = world.getPlayer(playerId);
    const auto table = Instance<GamePlayController>::Get();
    const auto net = Instance<WorldLiteNet>::Get();
    if (seated == nullptr || table == nullptr || net == nullptr) {
        return;
    }
    // A copy: the record leaves the world below.
    const Player player = *seated;
    PlaySound(&SoundManager::PlayerLeft);
    table->ActivePlayer(player.PosIndex, player.Cash, player.Level, player.Avatar, player.Nickname, false);
    if (IsOwn(player) && CPlayer::roomType == RoomType::Freedom) {
        if (reason == Config::QuitReason::TimeOut) {
            if (const auto ui = Instance<UIController>::Get()) {
                ui->Alert("Bạn bị đưa ra ngoài sảnh chờ do không hoạt động trong thời gian dài", true);
            }
        }
        net->ShowInforWhenDisconnect();
    }
    // Whatever the push's reason: the client always removes as a normal leave.
    world.RemovePlayer(playerId, Config::QuitReason::Normal);
    net->CheckToast(player.Nickname + " đã rời khỏi bàn chơi");
    net->RemovePlayerActive(player.PosIndex);
    if (CPlayer::roomType == RoomType::Solo && SeatedCount(world) <= 1) {
        BackToWaiting(*table);
    }
}

} // namespace RozIz::Libs::push
