// Shots, fish deaths, balances, chat lines and the duel's end at the table.
#include "messaging/push/PlaySound.hpp"
#include "messaging/push/PushFields.hpp"
#include "messaging/push/PushHandlers.hpp"
#include "messaging/upward/GamePlayController.hpp"
#include "messaging/upward/UIController.hpp"
#include "messaging/upward/WorldLiteNet.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "world/CashSource.hpp"
#include "world/GameRozIz.hpp"

#include <optional>

namespace RozIz::Libs::push {

using client::CPlayer;
using client::RoomType;
using FishType = Config::FishType;
using Kestrum::NodeRef;
using messaging::upward::FishDie;
using messaging::upward::FishView;
using messaging::upward::GamePlayController;
using messaging::upward::Instance;
using messaging::upward::SoundManager;
using messaging::upward::UIController;
using messaging::upward::WorldLiteNet;
using shell::session::BroadcastReceiver;

namespace {

// 180 divided by pi: pushes carry angles in radians, and a quarter turn of 1.5708 becomes 90.
constexpr float DegreesPerRadian = 57.29578F;
// Where a fish view goes when its death cannot be shown: out of sight.
constexpr float ParkedAt = -2000;

// The death of a shown fish, by its kind: the special deaths and their sounds.
void ShowDeath(GamePlayController& table, const FishView& view, std::int64_t value, const Player& killer) {
    // The raw number is kept because CheckWhenFishDie takes it; the enum is used only to choose
    // the case.
    const std::int32_t type = view.FishType();
    switch (static_cast<FishType>(type)) {
    case FishType::CaThanTai:
        table.CheckWhenFishDie(type, value, killer.Nickname);
        PlaySound(&SoundManager::CaThanTaiDie);
        break;
    case FishType::MermaidBig:
        table.CheckWhenFishDie(type, value, killer.Nickname);
        PlaySound(&SoundManager::MermaidDie);
        break;
    // These three share the mermaid sound but, unlike MermaidBig, do not pass the value and the
    // killer's name to the table.
    case FishType::Mermaid:
    case FishType::MerMan:
    case FishType::MermaidSmall:
        PlaySound(&SoundManager::MermaidDie);
        break;
    case FishType::BombFish:
        table.setClearStage(true);
        PlaySound(&SoundManager::BombDie);
        break;
    // Other kinds have no special death or sound here.
    default:
        break;
    }
}

} // namespace

void OnShoot(GameRozIz& world, const NodeRef& body) {
    // Before the table's views are built, not even the balance is shown.
    const auto net = Instance<WorldLiteNet>::Get();
    // This returns before the fields are read, so at this stage even a malformed body is ignored
    // without an exception.
    if (net == nullptr || !net->gameLoaded()) {
        return;
    }
    const std::int32_t type = Int(body, "type");
    // Decimal throws on a missing field, so a push without cash is dropped and cannot show a
    // balance of 0.
    const std::int64_t cash = Decimal(body, "cash");
    const std::string playerId = Text(body, "playerId");
    const float rad = Float(body, "rad");
    const std::int32_t target = Int(body, "target");
    const Player* shooter = world.getPlayer(playerId);
    const auto table = Instance<GamePlayController>::Get();
    if (shooter == nullptr || table == nullptr) {
        return;
    }
    // The seat is copied out now because the calls below may run listeners that change the world;
    // shooter is not used after them.
    const std::int32_t seat = shooter->PosIndex;
    if (shooter->Id == CPlayer::id) {
        if (const auto ui = Instance<UIController>::Get()) {
            ui->ResetAfkTime();
        }
        if (CPlayer::roomType == RoomType::Freedom) {
            // Stored before the broadcast, so a listener that reads the session finds the new
            // balance.
            CPlayer::balance = cash;
            BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_CASH_TX, cash);
        }
    }
    // The seat's label is updated for the own shot and for another player's alike.
    table->ChangeBalance(seat, cash);
    if (playerId != CPlayer::userName) {
        // Another player's shot: the bullet starts now, not at the server's time.
        world.Shoot(playerId, rad, static_cast<Config::BulletType>(type), target, false, false);
        PlaySound(&SoundManager::Gun);
        // The world takes the angle in radians, the table's gun in degrees.
        table->Shoot(seat, rad * DegreesPerRadian);
        table->OtherPlayerChangeGun(seat, type);
        return;
    }
    // The own echo; the shot itself entered the world when it was sent. A duel's cash is play
    // money and never the balance.
    if (CPlayer::roomType == RoomType::Solo) {
        CPlayer::balanceSolo = cash;
    } else {
        // At an open table this stores the same cash again, replacing whatever a listener of the
        // broadcast left there.
        CPlayer::balance = cash;
    }
}

void OnObjectDie(GameRozIz& world, const NodeRef& body) {
    // All four fields are read before any effect, so a bad value leaves the fish alive and the
    // screens untouched.
    const std::int32_t id = Int(body, "id");
    const std::int64_t time = Long(body, "time");
    const std::string playerId = Text(body, "playerId");
    const std::int64_t value = Decimal(body, "value");
    // A copy: the screens called below may change the world.
    const Player* seated = world.getPlayer(playerId);
    // Empty when the killer has no seat. The death itself still goes ahead, only without being
    // credited on the table.
    const std::optional<Player> killer = seated != nullptr ? std::optional<Player>(*seated) : std::nullopt;
    const auto table = Instance<GamePlayController>::Get();
    const auto net = Instance<WorldLiteNet>::Get();
    if (killer && table != nullptr && CPlayer::roomType == RoomType::Solo) {
        table->UpdateRankPosition();
    }
    if (killer && table != nullptr && net != nullptr) {
        // The death is recorded under the fish's id with the killer's seat and the value, even if
        // no view is found below.
        table->AddFishDie(id, FishDie(killer->PosIndex, value));
        // Shows the cash the world already holds for the killer. The value is not added here;
        // OnUpdateCash is what changes that record.
        table->ChangeBalance(killer->PosIndex, killer->Cash);
        if (const auto view = net->getFishById(id)) {
            ShowDeath(*table, *view, value, *killer);
        }
    } else if (net != nullptr) {
        // Reached when the killer or the table is missing, so there is nobody to credit and the
        // view is only moved away.
        if (const auto view = net->getFishById(id)) {
            view->SetLocalPosition(ParkedAt, ParkedAt);
        }
    }
    // Runs in every case, with or without screens, and comes last so that the view is looked up
    // before the world handles the kill.
    world.KillObject(id, time);
}

void OnUpdateCash(GameRozIz& world, const NodeRef& body) {
    const std::string playerId = Text(body, "playerId");
    const std::int64_t cash = Long(body, "cash");
    const std::int64_t cashGain = Long(body, "cashGain");
    const std::int64_t expGain = Long(body, "expGain");
    const std::int32_t source = Int(body, "scr");
    const std::int64_t value = Long(body, "value");
    Player* player = world.getPlayer(playerId);
    if (player == nullptr) {
        return;
    }
    // The push carries the new cash itself, not a difference, so it replaces the old value and a
    // repeated push does no harm to the total.
    player->Cash = cash;
    player->CashGain = cashGain;
    player->ExpGain = expGain;
    // A duel's cash is play money: the own seat's goes to its own record, never the balance.
    const bool openTable = CPlayer::roomType == RoomType::Freedom;
    // In a room that is neither Freedom nor Solo, both session balances stay as they were.
    if (player->Id == CPlayer::id && openTable) {
        CPlayer::balance = cash;
    } else if (player->Id == CPlayer::id && CPlayer::roomType == RoomType::Solo) {
        CPlayer::balanceSolo = cash;
    }
    const auto table = Instance<GamePlayController>::Get();
    // By now the world and the session are up to date; without a table only the display steps are
    // skipped.
    if (table == nullptr) {
        return;
    }
    // A copy: the screens called below may change the world.
    const Player updated = *player;
    table->ChangeBalance(updated.PosIndex, updated.Cash);
    // The duel's ranking is refreshed after the new cash is in the player's record.
    if (CPlayer::roomType == RoomType::Solo) {
        table->UpdateRankPosition();
    }
    // The source is compared as a number, so an unlisted one simply matches nothing. The value
    // field is used only for this jackpot display.
    if (source == static_cast<std::int32_t>(CashSource::KillAll) && openTable) {
        table->JackpotBreak(updated.Nickname, value);
    }
}

void OnRefundBullet(GameRozIz& world, const NodeRef& body) {
    const std::string playerId = Text(body, "playerId");
    const std::int64_t cash = Long(body, "cash");
    const Player* player = world.getPlayer(playerId);
    const auto table = Instance<GamePlayController>::Get();
    // Since the world's cash is unchanged, a later OnObjectDie for this player puts the world's
    // figure back on the label.
    if (player != nullptr && table != nullptr) {
        // Only the label: the world's player keeps its cash.
        table->ChangeBalance(player->PosIndex, cash);
    }
}

void OnChat(GameRozIz& world, const NodeRef& body) {
    const std::string playerId = Text(body, "playerId");
    const std::string msg = Text(body, "msg");
    const Player* sender = world.getPlayer(playerId);
    const auto table = Instance<GamePlayController>::Get();
    // The line is shown at the sender's seat, so one from a player who is not in the world is
    // dropped.
    if (sender != nullptr && table != nullptr) {
        table->ShowChat(sender->PosIndex, msg);
    }
}

void OnUseBomb(GameRozIz& world, const NodeRef& body) {
    const Player* player = world.getPlayer(Text(body, "playerId"));
    const auto net = Instance<WorldLiteNet>::Get();
    // Only a toast is shown, so this needs no table; the fish are not touched here.
    if (player != nullptr && net != nullptr) {
        net->CheckToast(player->Nickname + " vừa sử dụng bomb");
    }
}

void OnEndSolo(const NodeRef& body) {
    // Both fields are read even when no table exists, so a malformed body throws either way. The
    // winnings are only handed to the table; no session balance changes here.
    const std::string winner = Text(body, "winner");
    const std::int64_t winCash = Long(body, "winCash");
    if (const auto table = Instance<GamePlayController>::Get()) {
        table->EndSolo(winner, winCash);
    }
}

} // namespace RozIz::Libs::push
