// LobbyController: the sign-in routine, the kept messages, the event banners, the ticker.
#include "shell/lobby/LobbyController.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/MiniGameLauncher.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/engine/Tweens.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Utf16.hpp"
#include "shell/community/Mailbox.hpp"
#include "shell/lobby/SlideImage.hpp"
#include "shell/lobby/WorldTicker.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"

#include <any>

namespace shell::lobby {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using platform::engine::Routine;
using platform::engine::WaitSeconds;
using RozIz::client::CPlayer;
using RozIz::client::GM;
using shell::session::BroadcastReceiver;

// A listener of the event bus that reaches this lobby while it lives.
template <class Payload, class Apply>
[[nodiscard]] BroadcastReceiver::Listener ForLobby(Handle<LobbyController> self, Apply apply) {
    return [self, apply](const std::any& payload) {
        LobbyController* lobby = self.Get();
        const auto* value = std::any_cast<Payload>(&payload);
        if (lobby != nullptr && value != nullptr) {
            apply(*lobby, *value);
        }
    };
}

} // namespace

void LobbyController::OnLoginSuccess() {
    ShowSignedIn(true);
    ShowLogin(false);
    ShowRegister(false);
    GM* gm = GM::instance.Get();
    if (CPlayer::nickName.empty() && gm != nullptr) {
        gm->SetPrevSceneId(CPlayer::SCENE_LOBBY);
        ShowScreen(ChangeNicknamePopup);
    }
    ShowPlayerInfor();
    const Handle<LobbyController> self(*this);
    if (RozIz::Libs::RozIzClient* client = Client()) {
        client->GetPendingMessages([self](const Kestrum::NodeRef& list) {
            if (LobbyController* lobby = self.Get()) {
                lobby->StartRoutine(lobby->ShowMessagesNextFrame(PendingMessages::Texts(list)));
            }
        });
        client->GetJackpot([self](const Kestrum::NodeRef& data) {
            if (LobbyController* lobby = self.Get()) {
                lobby->UpdateJackpot(data);
            }
        });
    }
    if (gm != nullptr && gm->GetMusicEnable()) {
        ChangeMusic(true);
    }
    if (RozIz::Libs::RozIzClient* client = Client()) {
        client->GetEvents([self](const Kestrum::NodeRef& list) {
            if (LobbyController* lobby = self.Get()) {
                lobby->OnEvents(list);
            }
        });
    }
    ListenToBus();
    // The count for the badge: the mailbox fetches with its popup closed.
    if (auto* mailbox = shell::community::Mailbox::instance.Get()) {
        mailbox->ShowAnnouncement(false, true);
    }
    if (const auto launcher = messaging::upward::Instance<messaging::upward::MiniGameLauncher>::Get()) {
        launcher->ShowBtnMiniGameTx(true);
        launcher->ActiveTaiXiuScript(true);
    }
    UpdateJackpotSlot();
}

// The bus keeps one listener per action, so this lobby registers once for its life.
void LobbyController::ListenToBus() {
    if (listeningToBus_) {
        return;
    }
    listeningToBus_ = true;
    const Handle<LobbyController> self(*this);
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_FULLNAME,
                                ForLobby<std::string>(self, [](LobbyController& lobby, const std::string& name) {
                                    if (auto* label = lobby.nickNameText.Get()) {
                                        label->SetText(name);
                                    }
                                }));
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_AVATAR,
                                ForLobby<std::string>(self, [](LobbyController& lobby, const std::string& avatar) {
                                    auto* loader = shell::pictures::ImageLoader::instance.Get();
                                    if (auto* image = lobby.avatarImage.Get(); image != nullptr && loader != nullptr) {
                                        loader->LoadAvatarFromUrl(*image, avatar);
                                    }
                                }));
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_CASH,
                                ForLobby<std::int64_t>(self, [](LobbyController& lobby, std::int64_t cash) {
                                    lobby.SetMoney(cash);
                                }));
    BroadcastReceiver::Register(BroadcastReceiver::ACTION_UPDATE_ANNOUNCES,
                                ForLobby<std::int32_t>(self, [](LobbyController& lobby, std::int32_t count) {
                                    lobby.CountAnnouncement(count);
                                }));
}

Routine LobbyController::ShowMessagesNextFrame(std::vector<std::string> texts) {
    co_await platform::engine::NextFrame();
    if (auto* popups = Popups()) {
        popups->ShowSequenceMsg(std::move(texts));
    }
}

void LobbyController::OnEvents(const Kestrum::NodeRef& list) {
    ClearBanners();
    GameObject* slider = slideImageParent.Get();
    const GameObject* slide = slideTemplate.Get();
    if (slider == nullptr || slide == nullptr) {
        return;
    }
    for (const Kestrum::NodeRef& event : list->Childs()) {
        if (listEvent.size() == MaxBanners) {
            break;
        }
        if (static_cast<EventType>(event["EventType"].To<std::int32_t>()) != EventType::Banner) {
            continue;
        }
        GameObject& made = platform::engine::Instantiate(*slide, *slider);
        made.SetActive(true);
        if (auto* banner = made.Get<SlideImage>()) {
            banner->SetInfo(event["UrlImage"].ToText().value_or(""), event["JoinEvent"].ToText().value_or(""));
        }
        listEvent.emplace_back(made);
        listEventTime.push_back(event["dateStart"].ToText().value_or("") + ";" +
                                event["dateEnd"].ToText().value_or(""));
    }
    if (!listEvent.empty()) {
        bannerCycle_ = StartRoutine(BannerCycle());
    }
}

// Each reply brings the whole list: the banners and the cycle of the previous one go.
void LobbyController::ClearBanners() {
    StopRoutine(bannerCycle_);
    for (const Handle<GameObject>& slide : listEvent) {
        if (GameObject* live = slide.Get()) {
            platform::engine::Destroy(*live);
        }
    }
    listEvent.clear();
    listEventTime.clear();
    currentEvent = 0;
}

// The first banner shows BannerHalfCycleSeconds after the reply, then each for twice that.
Routine LobbyController::BannerCycle() {
    for (;;) {
        co_await WaitSeconds(BannerHalfCycleSeconds);
        if (currentEvent < 0 || static_cast<std::size_t>(currentEvent) >= listEvent.size()) {
            currentEvent = 0;
        }
        const auto shown = static_cast<std::size_t>(currentEvent);
        for (std::size_t i = 0; i < listEvent.size(); ++i) {
            if (GameObject* slide = listEvent[i].Get()) {
                slide->SetActive(i == shown);
            }
        }
        if (auto* label = eventTimeText.Get()) {
            const std::string& dates = listEventTime[shown];
            const auto split = dates.find(';');
            label->SetText(dates.substr(0, split) + "\n" + (split == std::string::npos ? "" : dates.substr(split + 1)));
        }
        co_await WaitSeconds(BannerHalfCycleSeconds);
        ++currentEvent;
    }
}

void LobbyController::ShowNotifi() {
    if (RozIz::Libs::RozIzClient* client = Client()) {
        client->GetMessages([self = Handle<LobbyController>(*this)](const Kestrum::NodeRef& list) {
            if (LobbyController* lobby = self.Get()) {
                lobby->OnTicker(list);
            }
        });
    }
}

// The line starts where the scene put it and runs left until it is out of sight, for ever;
// the tween goes with the label.
void LobbyController::OnTicker(const Kestrum::NodeRef& list) {
    auto* label = notifiText.Get();
    if (label == nullptr) {
        return;
    }
    const std::string text = WorldTicker::Text(list);
    label->SetText(text);
    auto& tweens = engine().tweens();
    tweens.Kill(label->gameObject(), false);
    const float away = WorldTicker::AwayX - label->preferredWidth();
    tweens.AnchorMoveX(label->gameObject(), away, WorldTicker::ScrollSeconds(platform::ui::utf16::Length(text)))
        .SetEase(platform::engine::Ease::Linear)
        .SetDelay(WorldTicker::StartDelaySeconds)
        .SetLoops(-1, platform::engine::LoopType::Restart);
}

} // namespace shell::lobby
