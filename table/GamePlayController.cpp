/*
 * Holds the table's scene parts and turns seat events into what the player sees: seats, balances,
 * guns and the loading bar. Start prepares the room's buttons and first gun and registers the
 * broadcast listeners, which reach the controller through a handle. Two seat numberings meet here:
 * listPlayer goes by server seat, while listInfo, playerPos and giftPos go by local seat, with
 * Mapping between them. Bad seats, guns and fish types are logged by Refuse and the call gives up
 * or returns a fallback.
 */
#include "table/GamePlayController.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/PickedRoom.hpp"
#include "table/SoundManager.hpp"
#include "table/TableCash.hpp"
#include "table/WorldLiteNet.hpp"

#include <algorithm>
#include <any>
#include <string_view>
#include <utility>

namespace RozIz::client {
namespace {

using Libs::Config;
using platform::engine::NextFrame;
using shell::session::BroadcastReceiver;
using table::GunChoice;
using table::SeatMapping;
using Upward = messaging::upward::Instance<messaging::upward::GamePlayController>;

// UnregisterListeners walks this list, so an action added in RegisterListeners has to be added
// here too.
constexpr std::string_view Listened[] = {BroadcastReceiver::ACTION_UPDATE_CASH_GAME,
                                         BroadcastReceiver::ACTION_UPDATE_REMAINTIME,
                                         BroadcastReceiver::ACTION_UPDATE_BOMB};

// Only writes a debug line; the caller still has to return or choose a fallback.
void Refuse(std::string_view what, std::string_view why) {
    platform::log::Debug("GamePlayController: " + std::string(what) + " refused: " + std::string(why));
}

} // namespace

// ---- Life of the table -----------------------------------------------------------------------

void GamePlayController::OnAwake() {
    // Only the controller that wins the slot is registered upward, so a second one does not take
    // the first one's place.
    if (instance.ClaimFirst(*this)) {
        Upward::Register(Shared<messaging::upward::GamePlayController>());
    }
}

void GamePlayController::Start() {
    const bool solo = CPlayer::roomType == RoomType::Solo;
    SetActive(TableObject::btnInviteSolo, solo);
    SetActive(TableObject::waitingText, solo);
    // Balances stay hidden until ActivePlayer shows a seated player.
    for (const auto& block : listInfo) {
        if (auto* info = block.Get()) {
            info->ShowBalance(false);
        }
    }
    const int room = table::PickedRoom();
    // An unknown room gives no start gun; index 0 is then used, so the gun choice is set either
    // way.
    if (const auto first = GunChoice::StartGunOf(room)) {
        gun_.Reset(*first);
    } else {
        Refuse("room " + std::to_string(room), "the table has rooms 1 to 3; its first room's guns are shown");
        gun_.Reset(0);
    }
    isGame_ = true;
    engine().application().SetKeepAwake(true);
    if (auto* autoShoot = btnAutoShoot.Get()) {
        autoShoot->gameObject().SetActive(CPlayer::roomType == RoomType::Freedom);
    }
    SetActive(TableObject::btnBomb, solo);
    RegisterListeners();
    if (auto* label = jackpot.Get()) {
        label->ShowJackPot();
    }
}

void GamePlayController::OnDisable() {
    // Merely switching the object off keeps its places; they are given up here only when it is
    // being destroyed.
    if (IsDestroyed()) {
        GiveUpPlaces();
    }
}

void GamePlayController::OnDestroy() {
    // OnDisable may already have done this during the same destruction, so GiveUpPlaces has to
    // bear being run twice.
    GiveUpPlaces();
    UnregisterListeners();
}

void GamePlayController::GiveUpPlaces() {
    isGame_ = false;
    instance.Release(*this);
    Upward::Unregister(this);
}

void GamePlayController::RegisterListeners() {
    // The callbacks outlast this call and may outlive the controller, so they capture a handle and
    // check it each time.
    const Handle<GamePlayController> self(*this);
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_CASH_GAME, [self](const std::any& payload) {
        // The pointer form of any_cast gives null for a payload of another type, and such a
        // message is ignored instead of throwing.
        const auto* balance = std::any_cast<std::int64_t>(&payload);
        if (auto* live = self.Get(); live != nullptr && balance != nullptr) {
            live->ChangeBalance(CPlayer::posIndex, *balance);
        }
    });
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_REMAINTIME, [self](const std::any&) {
        if (auto* live = self.Get()) {
            live->SetUpRemainTimeSolo(CPlayer::remainTime);
        }
    });
    // The bomb button follows the count in the snapshot's duel step.
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_BOMB, [](const std::any&) {});
    listening_ = true;
}

void GamePlayController::UnregisterListeners() {
    // UnRegister is given only the action, not the owner, so a controller that never registered
    // must not get that far. The exchange also makes a second call do nothing.
    if (!std::exchange(listening_, false)) {
        return;
    }
    for (const std::string_view action : Listened) {
        BroadcastReceiver::UnRegister(action);
    }
}

// ---- Seats -----------------------------------------------------------------------------------

table::SeatMapping GamePlayController::Mapping() const { return SeatMapping(CPlayer::posIndex); }

// The mapping is built from CPlayer::posIndex on each call, so a change of the own seat counts at
// once.
int GamePlayController::ServerPosToLocal(int serverSeat) const { return Mapping().ServerPosToLocal(serverSeat); }

GamePlayController::Vec2 GamePlayController::ChangePos(Vec2 point) {
    // Besides converting the point, this call also turns the view, so it is not a pure
    // calculation.
    MirrorView();
    return Mapping().ChangePos(point);
}

void GamePlayController::MirrorView() {
    // Without a driver nothing is turned; the coin parent is flipped separately from the driver's
    // own object.
    if (auto* net = WorldLiteNet::instance.Get()) {
        WorldLiteNet::Flip(net->gameObject());
        if (auto* coins = net->coinParent.Get()) {
            WorldLiteNet::Flip(*coins);
        }
    }
}

std::optional<GamePlayController::Vec2> GamePlayController::GetPosByIndex(int index) {
    if (!SeatMapping::IsSeat(index)) {
        Refuse("seat position " + std::to_string(index), "no such seat");
        return std::nullopt;
    }
    // The index is used as it stands, as a local place; GetPosByIndexGift takes a server seat and
    // converts it first.
    return playerPos[static_cast<std::size_t>(index)];
}

std::optional<GamePlayController::Vec2> GamePlayController::GetPosByIndexGift(int serverSeat) const {
    if (!SeatMapping::IsSeat(serverSeat)) {
        Refuse("gift position " + std::to_string(serverSeat), "no such seat");
        return std::nullopt;
    }
    return giftPos[static_cast<std::size_t>(ServerPosToLocal(serverSeat))];
}

float GamePlayController::GetBoundOfFish(Config::FishType type) {
    const auto* record = Config::FindFishPhysicalInfo(type);
    if (record == nullptr) {
        Refuse("fish bound", "no record of fish type " + std::to_string(static_cast<int>(type)));
        // Zero stands for an unknown fish type, so callers should not divide by the result
        // unchecked.
        return 0.0f;
    }
    return record->Width;
}

float GamePlayController::GetMaxBoundOfFish(Config::FishType type) {
    const auto* record = Config::FindFishPhysicalInfo(type);
    if (record == nullptr) {
        Refuse("fish bound", "no record of fish type " + std::to_string(static_cast<int>(type)));
        return 0.0f;
    }
    // The larger side: a fish 2 wide and 3 high gives 3 here and 2 from GetBoundOfFish.
    return std::max(record->Width, record->Height);
}

// Takes a server seat. Null means either a bad number, which is logged, or a seat object that is
// not there, which is not.
PlayerSeat* GamePlayController::SeatAt(int serverSeat, std::string_view what) const {
    if (!SeatMapping::IsSeat(serverSeat)) {
        Refuse(std::string(what) + " for seat " + std::to_string(serverSeat), "the table has seats 0 to 3");
        return nullptr;
    }
    return listPlayer[static_cast<std::size_t>(serverSeat)].Get();
}

// Takes a local seat, so server seats must go through ServerPosToLocal first, or the details land
// on another player's block.
SeatInfoView* GamePlayController::InfoAt(int localSeat) const {
    return SeatMapping::IsSeat(localSeat) ? listInfo[static_cast<std::size_t>(localSeat)].Get() : nullptr;
}

// Serves both showing and hiding a seat: with active false the seat and its details are updated in
// the same way but switched off.
void GamePlayController::ActivePlayer(std::int32_t seat, std::int64_t balance, std::int32_t /*level*/,
                                      const std::string& avatar, const std::string& nickname, bool active) {
    PlayerSeat* place = SeatAt(seat, "showing a player");
    if (place == nullptr) {
        return;
    }
    MirrorView();
    place->Place(Mapping(), active);
    const bool own = seat == CPlayer::posIndex;
    // Taking the own seat allows shooting and puts the gun back to the room's first, which matches
    // the picture and price shown below.
    if (own) {
        canShoot = true;
        gun_.Reset(gun_.startGun());
    }
    place->ShowMyMoneyBg(own);
    // Whatever gun the player holds, the seat shows the room's first until the player shoots.
    if (const std::string* sprite = GunSprite(gun_.startGun())) {
        place->ShowGun(*sprite);
    }
    place->ShowPrice(Config::GetBulletValue(table::PickedRoom(), Config::BulletType::Bullet1));
    if (SeatInfoView* info = InfoAt(ServerPosToLocal(seat))) {
        info->ShowBalance(active);
        info->SetBalance(balance);
        info->ShowInfo(active);
        info->SetName(nickname);
        info->SetAvatar(avatar);
    }
}

void GamePlayController::ChangeBalance(std::int32_t seat, std::int64_t balance) {
    if (!SeatMapping::IsSeat(seat)) {
        Refuse("balance of seat " + std::to_string(seat), "the table has seats 0 to 3");
        return;
    }
    // The own balance is stored even if its block is missing, because DuelHud::ShowGuideEffectSolo
    // reads OwnTableCash.
    if (seat == CPlayer::posIndex) {
        table::OwnTableCash() = balance;
    }
    if (SeatInfoView* info = InfoAt(ServerPosToLocal(seat))) {
        info->SetBalance(balance);
    }
}

// Zero when there is no driver or world yet, which DuelHud's invite check treats like a table with
// a free seat.
int GamePlayController::CountPlayer() {
    const auto* net = WorldLiteNet::instance.Get();
    const auto world = net != nullptr ? net->world() : nullptr;
    int seated = 0;
    for (int seat = 0; world != nullptr && seat < Libs::GameRozIz::Seats; ++seat) {
        seated += world->PlayerAt(seat) != nullptr ? 1 : 0;
    }
    return seated;
}

bool GamePlayController::AddFishDie(std::int32_t fishId, messaging::upward::FishDie death) {
    // The first death recorded for a fish is kept; a repeat changes nothing and returns false.
    return listFishDie.emplace(fishId, death).second;
}

void GamePlayController::SetActive(TableObject object, bool active) {
    // Stays null for a value that no case names, and the call then does nothing. A new TableObject
    // needs its own case.
    const Handle<platform::engine::GameObject>* target = nullptr;
    switch (object) {
    case TableObject::btnBomb:
        target = &btnBomb;
        break;
    case TableObject::btnQuitGame:
        target = &btnQuitGame;
        break;
    case TableObject::btnInviteSolo:
        target = &btnInviteSolo;
        break;
    case TableObject::waitingText:
        target = &waitingText;
        break;
    case TableObject::countDownStartObj:
        target = &countDownStartObj;
        break;
    case TableObject::remainTimeObj:
        target = &remainTimeObj;
        break;
    case TableObject::scorePanel:
        target = &scorePanel;
        break;
    }
    if (auto* live = target != nullptr ? target->Get() : nullptr) {
        live->SetActive(active);
    }
}

// ---- Guns ------------------------------------------------------------------------------------

const std::string* GamePlayController::GunSprite(int index) const {
    // The index runs over the scene's whole picture list, not over one room's guns. The returned
    // pointer refers into that list.
    if (index < 0 || static_cast<std::size_t>(index) >= listGunSprite.size()) {
        Refuse("gun picture " + std::to_string(index), "the scene lists " + std::to_string(listGunSprite.size()));
        return nullptr;
    }
    return &listGunSprite[static_cast<std::size_t>(index)];
}

void GamePlayController::ChangeGun(bool plus) {
    // The sound plays even when Step refuses and the gun stays as it was.
    if (auto* sound = SoundManager::instance.Get()) {
        sound->ChangeGun();
    }
    if (!gun_.Step(plus)) {
        return;
    }
    // Set before the price is shown, since the price is looked up by CPlayer::currentGun.
    CPlayer::currentGun = GunChoice::BulletTypeOf(gun_.currentGunIndex(), CPlayer::tableIndex);
    PlayerSeat* own = SeatAt(CPlayer::posIndex, "changing the gun");
    if (own == nullptr) {
        return;
    }
    if (const std::string* sprite = GunSprite(gun_.currentGunIndex())) {
        own->ShowGun(*sprite);
    }
    own->ShowPrice(Config::GetBulletValue(CPlayer::tableIndex, static_cast<Config::BulletType>(CPlayer::currentGun)));
    if (auto* label = jackpot.Get()) {
        label->ShowJackPot();
    }
}

void GamePlayController::OtherPlayerChangeGun(std::int32_t seat, std::int32_t gunType) {
    PlayerSeat* place = SeatAt(seat, "another player's gun");
    if (place == nullptr) {
        return;
    }
    // Gun types count from 1 within a room, unlike picture indices, which count from 0.
    if (gunType < 1 || gunType > GunChoice::totalGun) {
        Refuse("gun type " + std::to_string(gunType), "a room has guns 1 to 4");
        return;
    }
    // With a start gun of 4, type 2 gives picture 4 + 2 - 1 = 5.
    const std::string* sprite = GunSprite(gunType + gun_.startGun() - 1);
    // A seat that already shows this picture is left alone, price included.
    if (sprite == nullptr || place->gunSprite() == *sprite) {
        return;
    }
    place->ShowGun(*sprite);
    place->ShowPrice(Config::GetBulletValue(CPlayer::tableIndex, GetBulletTypeByIndex(gunType)));
}

// An angle of 30 recoils at 30 for seats 0 and 1 and at 210 for seats 2 and 3. The test uses the
// server seat, not the local one.
void GamePlayController::Shoot(std::int32_t seat, float degrees) {
    PlayerSeat* place = SeatAt(seat, "a shot");
    if (place == nullptr) {
        return;
    }
    // The far seats are turned round in the scene.
    place->Recoil(seat == 2 || seat == 3 ? degrees + 180.0f : degrees);
}

// ---- Loading bar -----------------------------------------------------------------------------

platform::engine::Routine GamePlayController::TweenLoadingValue(float from, float to, float seconds) {
    float progress = 0.0f;
    while (progress < 1.0f) {
        // A duration of zero or less jumps to the end in one step and avoids the division.
        // Otherwise 0.5 s frames over 2 seconds add 0.25 each.
        progress = seconds > 0.0f ? progress + engine().time().deltaTime() / seconds : 1.0f;
        if (auto* bar = slider.Get()) {
            // Progress may pass 1 in the last frame; the cap makes the bar stop at the end value.
            bar->SetValue(from + (to - from) * std::min(progress, 1.0f));
        }
        // The bar is looked up again after each frame, so it may disappear while the routine runs.
        co_await NextFrame{};
    }
}

} // namespace RozIz::client
