// LobbyController: its life, the profile bar, the jackpots, the badge, sounds and music.
#include "shell/lobby/LobbyController.hpp"

#include "messaging/RozIzClient.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/MiniGameLauncher.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/AudioSource.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"
#include "world/Numeric.hpp"
#include "world/TimeUtil.hpp"

#include <cmath>

namespace shell::lobby {
namespace {

using platform::engine::GameObject;
using platform::engine::Handle;
using RozIz::client::CPlayer;
using RozIz::client::GM;
using Upward = messaging::upward::Instance<messaging::upward::LobbyController>;

// A panel that is not set or is gone gives a default-constructed window, so OnAwake can assign all
// three windows without checks of its own.
[[nodiscard]] shell::popups::PopupWindow WindowOf(const Handle<GameObject>& panel) {
    GameObject* live = panel.Get();
    return live != nullptr ? shell::popups::PopupWindow(*live) : shell::popups::PopupWindow();
}

// A jackpot as the server sends it: a whole number exactly, any other number truncated;
// missing reads as 0.
[[nodiscard]] std::int64_t JackpotValue(const Kestrum::NodeRef& value) {
    // The whole-number read comes first because a double holds integers exactly only up to 2^53; a
    // larger jackpot could lose its last digits on the way through the second read.
    if (const auto whole = value.TryTo<std::int64_t>()) {
        return *whole;
    }
    return RozIz::Libs::numeric::TruncateSaturating<std::int64_t>(value.To<double>());
}

} // namespace

void LobbyController::OnAwake() {
    // Only the lobby that wins the place also registers with the messaging layer, so both point at
    // the same object.
    if (instance.ClaimFirst(*this)) {
        Upward::Register(Shared<messaging::upward::LobbyController>());
    }
    if (auto* source = gameObject().Get<platform::ui::AudioSource>()) {
        audio = Handle<platform::ui::AudioSource>(*source);
    }
    loginWindow_ = WindowOf(loginPanel);
    registerWindow_ = WindowOf(registerPanel);
    roomsWindow_ = WindowOf(rozizRoomPanel);
}

void LobbyController::OnEnable() {
    // The callbacks hold a handle instead of this, so an event that arrives after the lobby is
    // gone finds nothing and does nothing.
    const Handle<LobbyController> self(*this);
    balanceSubscription_ = GM::balanceChange.Add([self](std::int64_t amount, const std::string& /*reason*/) {
        if (LobbyController* lobby = self.Get()) {
            lobby->SetMoney(amount);
        }
        return true;
    });
    disconnectSubscription_ = GM::disconnect.Add([self] {
        if (self.Get() != nullptr) {
            if (auto* popups = Popups()) {
                popups->Alert(std::string(DisconnectText), true);
            }
        }
        return true;
    });
}

void LobbyController::OnDisable() {
    // Gives up both subscriptions taken in OnEnable; the next enable takes new ones.
    balanceSubscription_ = {};
    disconnectSubscription_ = {};
}

void LobbyController::Start() {
    engine().application().SetKeepAwake(true);
    ShowSignedIn(CPlayer::id > 0);
    // An id above 0 means the session is already signed in, so the sign-in routine runs again to
    // fill this lobby's labels. Otherwise a connection is started ahead of any form, and without a
    // manager nothing is started.
    if (CPlayer::id > 0) {
        OnLoginSuccess();
    } else if (GM* gm = GM::instance.Get()) {
        connecting_ = StartRoutine(gm->Connect({}));
    }
}

void LobbyController::Update() {
    // Both run every frame; the jackpot poll limits itself by its own timer.
    UpdateJackpotSlot();
    WatchQuickLogin();
}

void LobbyController::OnDestroy() {
    Upward::Unregister(this);
    instance.Release(*this);
    // UnRegister is given the action name alone, with nothing to tell whose listener is meant, so
    // a lobby that did not listen leaves the four actions untouched.
    if (listeningToBus_) {
        using shell::session::BroadcastReceiver;
        for (const std::string_view action :
             {BroadcastReceiver::ACTION_UPDATE_FULLNAME, BroadcastReceiver::ACTION_UPDATE_AVATAR,
              BroadcastReceiver::ACTION_UPDATE_CASH, BroadcastReceiver::ACTION_UPDATE_ANNOUNCES}) {
            BroadcastReceiver::UnRegister(action);
        }
    }
    if (const auto launcher = messaging::upward::Instance<messaging::upward::MiniGameLauncher>::Get()) {
        launcher->ShowBtnMiniGameTx(false);
    }
}

void LobbyController::SetSlideTemplate(GameObject* slide) {
    // Null clears the template.
    slideTemplate = slide != nullptr ? Handle<GameObject>(*slide) : Handle<GameObject>();
}

void LobbyController::ShowSignedIn(bool signedIn) {
    if (GameObject* in = loginObj.Get()) {
        in->SetActive(signedIn);
    }
    if (GameObject* out = logOutObj.Get()) {
        out->SetActive(!signedIn);
    }
}

void LobbyController::ShowPlayerInfor() {
    if (auto* label = nickNameText.Get()) {
        label->SetText(CPlayer::nickName);
    }
    SetMoney(CPlayer::balance);
    if (auto* label = idText.Get()) {
        label->SetText("ID: " + std::to_string(CPlayer::id));
    }
    auto* loader = shell::pictures::ImageLoader::instance.Get();
    // Needs both the image part and the loader; without either, the avatar is left as it is.
    if (auto* image = avatarImage.Get(); image != nullptr && loader != nullptr) {
        loader->LoadAvatarFromUrl(*image, CPlayer::avatar);
    }
}

void LobbyController::SetMoney(std::int64_t money) {
    // The session is written before the label is looked up, so the balance is kept even when the
    // scene has no label for it.
    CPlayer::balance = money;
    if (auto* label = balanceText.Get()) {
        label->SetText(BalanceText(money));
    }
}

std::string LobbyController::BalanceText(std::int64_t money) {
    // 100000000 is still written in full; 100000001 is the first amount to be abbreviated.
    if (money < AbbreviateFrom) {
        return RozIz::client::StringUtil::FormatNumber(money);
    }
    return RozIz::client::StringUtil::abbreviateNumber(static_cast<double>(money), 2);
}

void LobbyController::UpdateJackpot(const Kestrum::NodeRef& data) {
    // Every value is read before any counter moves.
    const std::array<std::int64_t, 3> values{JackpotValue(data["14"]), JackpotValue(data["24"]),
                                             JackpotValue(data["34"])};
    // Pointers to the three counters let one index pair each room's label, last value and new
    // value: index 0 is jackPotText1, jackPot1 and key "14".
    std::array<std::int64_t*, 3> previous{&jackPot1, &jackPot2, &jackPot3};
    for (std::size_t room = 0; room < values.size(); ++room) {
        // Counts from the last value to the new one, so 500 followed by 800 runs from 500 to 800
        // over RoomJackpotSeconds; the first update starts at 0. The last value is replaced only
        // after it has been passed on.
        Count(listJackPotText[room], *previous[room], values[room], RoomJackpotSeconds, *this);
        *previous[room] = values[room];
    }
}

void LobbyController::UpdateJackpotSlot() {
    const std::int64_t now = RozIz::Libs::TimeUtil::TimeStamp();
    // The absolute difference lets a clock set back by more than the period trigger a request too,
    // instead of halting the poll until the clock catches up. With a period of 3000, a gap of 3000
    // ms still waits and 3001 ms sends.
    if (std::fabs(static_cast<double>(now) - static_cast<double>(prevTimeJackpotCall)) <=
        static_cast<double>(defaultJackpotCallTimer)) {
        return;
    }
    // Stored even when there is no client, so a missing one is looked for again after a full
    // period and not on the next frame.
    prevTimeJackpotCall = now;
    if (RozIz::Libs::RozIzClient* client = Client()) {
        client->GetSlotJackpot(SlotJackpotGame, 0, [self = Handle<LobbyController>(*this)](const Kestrum::NodeRef& reply) {
            if (LobbyController* lobby = self.Get()) {
                lobby->OnSlotJackpot(reply);
            }
        });
    }
}

void LobbyController::OnSlotJackpot(const Kestrum::NodeRef& reply) {
    // The popup owner runs the slot counters, so without it the reply is dropped and the last
    // values stay as they were.
    auto* popups = Popups();
    if (popups == nullptr) {
        return;
    }
    constexpr std::array<std::string_view, 3> keys{"Jackpot100", "Jackpot1000", "Jackpot10000"};
    std::array<std::int64_t*, 3> previous{&jackpot1Temp, &jackpot2Temp, &jackpot3Temp};
    for (std::size_t bet = 0; bet < keys.size(); ++bet) {
        // A bet missing from the reply keeps its label and its last value; the other bets are
        // still updated.
        if (!reply->HasKey(keys[bet])) {
            continue;
        }
        const std::int64_t value = reply[keys[bet]].To<std::int64_t>();
        Count(jackpotSlotText[bet], *previous[bet], value, SlotJackpotSeconds, *popups);
        *previous[bet] = value;
    }
}

// The counting label runs on `runner`, so it may outlive this lobby (it skips a gone label).
void LobbyController::Count(TextPart label, std::int64_t from, std::int64_t to, float seconds,
                            platform::engine::Component& runner) {
    // Without the manager the label does not count, but the callers still store the new value, so
    // the next count starts from there.
    if (GM* gm = GM::instance.Get()) {
        runner.StartRoutine(gm->TweenTextValue(this->*label, from, to, seconds, 0.0f, false));
    }
}

void LobbyController::CountAnnouncement(std::int32_t count) {
    GameObject* badge = bgCountAnnouncement.Get();
    if (badge == nullptr) {
        return;
    }
    // A count of 0 or less hides the badge and leaves its old text, which is written anew before
    // it matters again.
    badge->SetActive(count > 0);
    if (auto* label = countAnnouncementText.Get(); label != nullptr && count > 0) {
        label->SetText(std::to_string(count));
    }
}

void LobbyController::ChangeMusic(bool active) {
    auto* source = audio.Get();
    if (source == nullptr) {
        return;
    }
    // Turning music off only mutes the source and does not stop it. Turning it on therefore calls
    // Play only when the source is not already playing, which avoids a second start.
    source->SetVolume(active ? 1.0f : 0.0f);
    if (active && !source->isPlaying()) {
        source->Play();
    }
}

void LobbyController::SoundClick() {
    GM* gm = GM::instance.Get();
    auto* source = audio.Get();
    // The click needs the manager for the player's sound setting, a source to play on and a clip
    // name from the scene; if one is lacking it stays silent.
    if (gm != nullptr && source != nullptr && !soundClick.empty() && gm->GetSoundEnable()) {
        source->PlayOneShot(soundClick);
    }
}

void LobbyController::SnapTo(bool isFirst) {
    if (auto* list = listGameScrollRect.Get()) {
        // The position is a fraction of the scroll range: 0 is one end of the game list and 1 the
        // other.
        list->SetHorizontalNormalizedPosition(isFirst ? 0.0f : 1.0f);
    }
}

void LobbyController::RequireLogin() {
    if (auto* popups = Popups()) {
        popups->Alert(std::string(RequireLoginText), true);
    }
}

void LobbyController::Development() {
    if (auto* popups = Popups()) {
        popups->Alert(std::string(shell::popups::UIController::FeatureInDevelopment), true);
    }
}

RozIz::Libs::RozIzClient* LobbyController::Client() const {
    GM* gm = GM::instance.Get();
    // Null when there is no manager or the manager has no client, so callers must check before
    // they send.
    return gm != nullptr ? gm->rozizClient() : nullptr;
}

shell::popups::UIController* LobbyController::Popups() {
    auto* popups = shell::popups::UIController::instance.Get();
    // The missing owner is only logged and null is returned; callers check the result and skip
    // their popup.
    if (popups == nullptr) {
        platform::log::Debug("lobby: no popup owner");
    }
    return popups;
}

} // namespace shell::lobby
