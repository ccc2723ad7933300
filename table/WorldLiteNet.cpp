// WorldLiteNet: its life in the scene, the view build and the messaging layer's calls.
#include "table/WorldLiteNet.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/upward/Instance.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/log/Log.hpp"
#include "shell/core/GM.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"
#include "table/GamePlayController.hpp"
#include "table/SeatMapping.hpp"

#include <utility>

namespace RozIz::client {
namespace {

using platform::engine::WaitSeconds;
using Upward = messaging::upward::Instance<messaging::upward::WorldLiteNet>;

// Starts a move of the loading bar on the controller that owns it.
void MoveLoadingBar(float from, float to, float seconds) {
    // The routine is hosted by the table's controller, not by the caller. Without a controller the
    // bar stage is skipped, but the callers' own waits still run.
    if (auto* table = GamePlayController::instance.Get()) {
        table->StartRoutine(table->TweenLoadingValue(from, to, seconds));
    }
}

} // namespace

void WorldLiteNet::OnAwake() {
    // Only the object that wins the claim registers and becomes live. A later one keeps live_
    // false, so its destruction can't release the places the first one holds.
    if (instance.ClaimFirst(*this)) {
        Upward::Register(Shared<messaging::upward::WorldLiteNet>());
        live_ = true;
    }
    if (auto* nickname = myInforWhenQuit[0].Get()) {
        nickname->SetSupportRichText(false);
    }
}

void WorldLiteNet::OnDisable() {
    // Disabling alone keeps the places; they are given up here only when the disable is part of
    // destruction.
    if (IsDestroyed()) {
        GiveUpPlaces();
    }
}

void WorldLiteNet::OnDestroy() { GiveUpPlaces(); }

void WorldLiteNet::GiveUpPlaces() {
    // OnDisable and OnDestroy can both arrive here for one destruction. The exchange lets the
    // first call through and turns the second into a no-op.
    if (!std::exchange(live_, false)) {
        return;
    }
    instance.Release(*this);
    Upward::Unregister(this);
    // Nothing steps the table's world once its scene has ended; the client stays connected.
    if (Libs::RozIzClient* client = Client()) {
        client->AttachWorld(nullptr);
    }
}

Libs::RozIzClient* WorldLiteNet::Client() {
    const GM* gm = GM::instance.Get();
    return gm != nullptr ? gm->rozizClient() : nullptr;
}

// Writes -1 instead of multiplying, so a second call does not undo the first: for seat 2 a scale
// of (1, 1) becomes (-1, -1) and stays there.
void WorldLiteNet::Flip(GameObject& object) {
    const auto flip = table::SeatMapping(CPlayer::posIndex).FlipFactors();
    auto scale = object.transform().localScale();
    if (flip.x < 0) {
        scale.x = -1.0f;
    }
    if (flip.y < 0) {
        scale.y = -1.0f;
    }
    object.transform().SetLocalScale(scale);
}

platform::engine::Routine WorldLiteNet::HideLoadingPanel() {
    MoveLoadingBar(0.8f, 1.0f, 0.3f);
    // Counted from the start of the bar's move, so the full bar stays visible for about 0.2 s
    // before the panel hides.
    co_await WaitSeconds{0.5f};
    if (auto* table = GamePlayController::instance.Get()) {
        if (auto* panel = table->loadingPanel.Get()) {
            panel->SetActive(false);
        }
    }
}

// Each wait equals the length of the move before it, so the moves don't overlap. The bar ends at
// 0.8, where HideLoadingPanel picks it up.
platform::engine::Routine WorldLiteNet::LoadingFake() {
    MoveLoadingBar(0.5f, 0.65f, 0.5f);
    co_await WaitSeconds{0.5f};
    MoveLoadingBar(0.65f, 0.8f, 0.5f);
    co_await WaitSeconds{0.5f};
}

void WorldLiteNet::AddPlayerActive(std::int32_t seat, const std::string& playerId) {
    if (!table::SeatMapping::IsSeat(seat)) {
        platform::log::Debug("WorldLiteNet: no seat " + std::to_string(seat) + " at the table");
        return;
    }
    // emplace leaves an occupied seat unchanged, so a new player's id is taken only after
    // RemovePlayerActive has cleared the old one.
    listPlayerActive.emplace(seat, playerId);
}

void WorldLiteNet::RemovePlayerActive(std::int32_t seat) { listPlayerActive.erase(seat); }

void WorldLiteNet::buildWorld() {
    // The locked pointer keeps the world alive for the whole build, since world_ itself owns
    // nothing.
    const auto world = world_.lock();
    auto* sea = views.Get();
    if (world == nullptr || sea == nullptr) {
        return;
    }
    sea->buildWorld(world);
    // Must be read before the flag is set on the next line, otherwise no build would count as the
    // first.
    const bool firstBuild = !gameLoaded_;
    gameLoaded_ = true;
    auto* table = GamePlayController::instance.Get();
    for (int seat = 0; seat < table::SeatMapping::Seats; ++seat) {
        const Libs::Player* player = world->PlayerAt(seat);
        if (player == nullptr || listPlayerActive.contains(seat)) {
            continue;
        }
        // Recording the seat makes later builds skip it, so its panel isn't activated twice.
        listPlayerActive.emplace(seat, player->PlayerId);
        if (table != nullptr) {
            table->ActivePlayer(seat, player->Cash, player->Level, player->Avatar, player->Nickname, true);
        }
    }
    if (auto* popups = shell::popups::UIController::instance.Get()) {
        popups->HideProgress();
    }
    // Once for the build, not once per fish view: an empty sea hides the panel too.
    if (firstBuild) {
        StartRoutine(HideLoadingPanel());
    }
}

void WorldLiteNet::CheckToast(const std::string& message) {
    if (auto* sea = views.Get()) {
        sea->CheckToast(message);
    }
}

std::shared_ptr<messaging::upward::FishView> WorldLiteNet::getFishById(std::int32_t fishId) {
    auto* sea = views.Get();
    return sea != nullptr ? sea->FishViewById(fishId) : nullptr;
}

} // namespace RozIz::client
