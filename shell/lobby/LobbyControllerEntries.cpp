// LobbyController: the fish rooms, the slot scenes, the mini-games, the card rooms and the
// screens the header's buttons open.
#include "shell/lobby/LobbyController.hpp"

#include "messaging/upward/Instance.hpp"
#include "messaging/upward/MiniGameLauncher.hpp"
#include "messaging/upward/MiniGameWindow.hpp"
#include "shell/lobby/RoomEntry.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/startup/AssetBundleManager.hpp"
#include "shell/startup/SceneBundles.hpp"

namespace shell::lobby {
namespace {

using RozIz::client::CPlayer;
using RozIz::client::GM;
using Launcher = messaging::upward::Instance<messaging::upward::MiniGameLauncher>;

// The scenes of the slot entries; 0 and ids past the list are no slot.
constexpr std::array<std::string_view, 3> SlotScenes{CPlayer::SCENE_SLOT, CPlayer::SCENE_SLOT2, CPlayer::SCENE_SLOT3};
constexpr std::int32_t SlotInDevelopment = 4;

// Whether the bundle server offers the scene's bundle this run.
[[nodiscard]] bool SceneOffered(std::string_view scene) {
    const auto* bundles = game::AssetBundleManager::Instance.Get();
    return bundles != nullptr && bundles->Offers(shell::startup::BundleOfScene(scene));
}

} // namespace

bool LobbyController::SignedInOrAsk() {
    if (!CPlayer::isLogin()) {
        RequireLogin();
        return false;
    }
    return true;
}

void LobbyController::ShowRozIz(bool active) {
    if (!active) {
        roomsWindow_.Close();
        return;
    }
    if (SignedInOrAsk()) {
        roomsWindow_.Open();
    }
}

void LobbyController::PlayGame(std::int32_t index) {
    CPlayer::roomType = RozIz::client::RoomType::Freedom;
    auto* popups = Popups();
    if (popups == nullptr) {
        return;
    }
    if (const auto refusal = RoomEntry::Refusal(index, CPlayer::balance, CPlayer::totalRecharge)) {
        popups->Alert(*refusal, true);
        return;
    }
    popups->ShowLoading();
    if (GM* gm = GM::instance.Get()) {
        gm->SetTableIndex(index);
    }
    LoadSceneSoon(CPlayer::SCENE_ROZIZ);
}

void LobbyController::LoadSceneSoon(std::string_view scene) {
    if (GM* gm = GM::instance.Get()) {
        StartRoutine(gm->LoadSceneWithDelay(std::string(scene), SceneDelaySeconds));
    }
}

// The slot screens are not part of every build: one the bundle server does not offer says
// so instead of loading nothing.
void LobbyController::PlaySlot(std::int32_t id) {
    if (!SignedInOrAsk()) {
        return;
    }
    if (id == SlotInDevelopment) {
        Development();
        return;
    }
    if (id < 1 || static_cast<std::size_t>(id) > SlotScenes.size()) {
        return;
    }
    const std::string_view scene = SlotScenes[static_cast<std::size_t>(id - 1)];
    if (!SceneOffered(scene)) {
        Development();
        return;
    }
    LoadSceneSoon(scene);
}

// The mini-games open over the lobby; while this build has none the entry says so.
void LobbyController::ShowMiniGame(std::shared_ptr<messaging::upward::MiniGameWindow> window) {
    if (window == nullptr) {
        Development();
        return;
    }
    window->Show();
}

void LobbyController::PlayMiniPoker() {
    if (SignedInOrAsk()) {
        const auto launcher = Launcher::Get();
        ShowMiniGame(launcher != nullptr ? launcher->miniPokerCtl() : nullptr);
    }
}

void LobbyController::PlayMiniSlot2Sub() {
    if (SignedInOrAsk()) {
        const auto launcher = Launcher::Get();
        ShowMiniGame(launcher != nullptr ? launcher->miniSlot2Ctl() : nullptr);
    }
}

void LobbyController::PlayMiniSlot() {
    if (SignedInOrAsk()) {
        const auto launcher = Launcher::Get();
        ShowMiniGame(launcher != nullptr ? launcher->miniSlotCtl() : nullptr);
    }
}

void LobbyController::PlayTLMN() { ShowCardGameRoom(static_cast<std::int32_t>(RozIz::client::GameId::TLMN_DL)); }

// The browser lists the rooms of the game the session names.
void LobbyController::ShowCardGameRoom(std::int32_t gameId) {
    if (!SignedInOrAsk()) {
        return;
    }
    CPlayer::gameId = static_cast<RozIz::client::GameId>(gameId);
    if (!ShowScreen(CardRoomPopup)) {
        Development();
    }
}

void LobbyController::HideCardGameRoom() {
    if (auto* popups = Popups()) {
        popups->HidePopup(CardRoomPopup);
    }
}

bool LobbyController::ShowScreen(std::string_view name) {
    auto* popups = Popups();
    if (popups == nullptr || popups->popups().Find(name) == nullptr) {
        return false;
    }
    popups->ShowPopup(name);
    return true;
}

void LobbyController::ShowTop() {
    if (!ShowScreen(RankingPopup)) {
        Development();
    }
}

void LobbyController::ShowSetting() {
    if (auto* popups = Popups()) {
        popups->ShowSetting(true);
    }
}

void LobbyController::ShowAnnouncement() {
    if (!ShowScreen(AnnouncementPopup)) {
        Development();
    }
}

void LobbyController::ShowPlayerInfo() {
    if (!ShowScreen(ProfilePopup)) {
        Development();
    }
}

void LobbyController::ShowFree() {
    if (!ShowScreen(FreeGoldPopup)) {
        Development();
    }
}

void LobbyController::ShowPayment(bool isRecharge) {
    if (auto* popups = Popups()) {
        popups->ShowAuthen(isRecharge);
    }
}

} // namespace shell::lobby
