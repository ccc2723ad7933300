#pragma once

#include "messaging/json/JSONNode.hpp"
#include "messaging/upward/LobbyController.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/Controller.hpp"
#include "shell/core/GM.hpp"
#include "shell/lobby/PendingMessages.hpp"
#include "shell/popups/PopupWindow.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {
class AudioSource;
class ComponentRegistry;
class Image;
class InputField;
class ScrollRect;
class Text;
class Toggle;
} // namespace platform::ui

namespace shell::popups {
class UIController;
}
namespace messaging::upward {
class MiniGameWindow;
}

namespace shell::lobby {

class RememberedLogin;

// The lobby scene's controller: the three ways in (login, registration, quick login) and
// log-out, and the lobby's home screen once signed in: the profile bar, the messages the
// server kept, the fish-room and slot jackpots, the event banners, the announcement badge,
// the game entries with their checks, the world ticker and the music.
//
// One per lobby scene: it becomes `instance` (and the messaging layer's
// upward::LobbyController) when it wakes unless a live one holds the place, and gives it up
// when destroyed. It needs the persistent manager (GM) and the popup owner (UIController);
// without them the operations that need them log and do nothing. Every request goes out on the
// manager's client; a request made while the connection is down is dropped without a reply.
// Replies reach it through handles, so a lobby destroyed meanwhile is never called. No form
// field and no reply is ever written to the log. Main thread only.
class LobbyController final : public platform::ui::Controller, public messaging::upward::LobbyController {
public:
    static inline platform::engine::InstanceSlot<LobbyController> instance;

    using MessageType = shell::lobby::MessageType;
    enum class EventType : std::int32_t { Raw = 0, Banner = 1, Ingame = 2, TopCashIn = 3 };

    static constexpr std::string_view RequireLoginText = "Vui lòng đăng nhập";
    static constexpr std::string_view DisconnectText = "Mất kết nối tới máy chủ, vui lòng thử lại";
    // A sign-in reply that says yes but whose contents do not read.
    static constexpr std::string_view UnreadableReplyText = "Lỗi không xác định";
    // Balances from this amount up are shown abbreviated.
    static constexpr std::int64_t AbbreviateFrom = 100000001;
    static constexpr float ToastSeconds = 3.0f;
    static constexpr float BonusToastSeconds = 5.0f;
    static constexpr float SceneDelaySeconds = 0.3f;
    static constexpr float RoomJackpotSeconds = 4.0f;
    static constexpr float SlotJackpotSeconds = 1.0f;
    static constexpr float BannerHalfCycleSeconds = 3.0f;
    // Banners made from one event list: each is an object and a picture to fetch and keep.
    static constexpr std::size_t MaxBanners = 20;
    static constexpr std::string_view SlotJackpotGame = "slot1";

    // The popups of later screens the lobby opens by name (UIController::popups(), the
    // community's popups that the first scene carries); while a screen is not there its
    // button says the feature is in development.
    static constexpr std::string_view RankingPopup = "topPanel";
    static constexpr std::string_view AnnouncementPopup = "announcementPanel";
    static constexpr std::string_view ProfilePopup = "infoPanel";
    static constexpr std::string_view ChangeNicknamePopup = "changeNickNamePanel";
    static constexpr std::string_view FreeGoldPopup = "freePanel";
    static constexpr std::string_view CardRoomPopup = "cardGameRoomPanel";

    // The scene-file type "LobbyController": the settings below, the parts by path, and every
    // operation for the buttons.
    static void Register(platform::ui::ComponentRegistry& registry);

    // Scene settings: the bounds the pattern texts speak of, the click sound's clip, and the
    // slot jackpot poll's period in milliseconds.
    int minChar = 6;
    int maxChar = 25;
    std::string soundClick;
    std::int64_t defaultJackpotCallTimer = 3000;
    // The banner template the slides are copied from (inactive in the scene).
    platform::engine::Handle<platform::engine::GameObject> slideTemplate;
    void SetSlideTemplate(platform::engine::GameObject* slide);

    // The quick-login guard: off from the press until its reply, or until the connection the
    // request went out on ends.
    bool allowClick = true;
    // Last fish-room jackpots (rooms 1 to 3) and slot jackpots (bets 100, 1000, 10000).
    std::int64_t jackPot1 = 0;
    std::int64_t jackPot2 = 0;
    std::int64_t jackPot3 = 0;
    std::int64_t jackpot1Temp = 0;
    std::int64_t jackpot2Temp = 0;
    std::int64_t jackpot3Temp = 0;
    // Milliseconds (TimeUtil::TimeStamp) of the last slot jackpot request.
    std::int64_t prevTimeJackpotCall = 0;
    // The banners of the last events reply, their dates ("start;end"), the one shown.
    std::vector<platform::engine::Handle<platform::engine::GameObject>> listEvent;
    std::vector<std::string> listEventTime;
    int currentEvent = 0;

    // The forms: open fills the login form from the remembered account; close empties them.
    void ShowLogin(bool active);
    void ShowRegister(bool active);
    // The form buttons: input checks, then a fresh connection and one request.
    void Login();
    void RegisterAccount();
    void PlayNow();
    // Log-out: the session cleared, the signed-out parts shown, the popups closed, the
    // dice game stopped, the connection dropped; the remembered account stays.
    void QuitGame();

    // The sign-in routine: the signed-in parts, the profile bar, the kept messages, the
    // jackpots, the music, the events, the event-bus listeners, the mailbox's count for the
    // badge, the dice launcher.
    void OnLoginSuccess();
    void ShowPlayerInfor();
    // Stores the balance in the session and shows it (in full below AbbreviateFrom).
    void SetMoney(std::int64_t money);
    [[nodiscard]] static std::string BalanceText(std::int64_t money);
    // The fish-room jackpots "14", "24", "34" (also the jackpot push's).
    void UpdateJackpot(const Kestrum::NodeRef& data) override;
    // The slot jackpot poll: "SL1" when more than defaultJackpotCallTimer ms have passed.
    void UpdateJackpotSlot();
    void CountAnnouncement(std::int32_t count);
    void ChangeMusic(bool active) override;
    void SoundClick() override;
    void SnapTo(bool isFirst);
    // The world ticker ("getMessages"), scrolled without end.
    void ShowNotifi();
    void RequireLogin();
    void Development();

    // The game entries.
    void ShowRozIz(bool active);
    // A fish room by its index (1 to 3): the entry checks, then the table scene.
    void PlayGame(std::int32_t index) override;
    void PlaySlot(std::int32_t id);
    void PlayMiniPoker();
    void PlayMiniSlot2Sub();
    void PlayMiniSlot();
    void PlayTLMN();
    void ShowCardGameRoom(std::int32_t gameId);
    void HideCardGameRoom();
    void ShowTop();
    void ShowSetting();
    void ShowAnnouncement();
    void ShowPlayerInfo();
    void ShowFree();
    void ShowPayment(bool isRecharge);

protected:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class SignInKind : std::uint8_t { Login, Register, QuickLogin };
    using TextPart = platform::engine::Handle<platform::ui::Text> LobbyController::*;

    // Sign-in.
    void ConnectThen(std::function<void(RozIz::Libs::RozIzClient&)> send);
    void OnSignInReply(SignInKind kind, const Kestrum::NodeRef& reply, const std::string& typedPassword);
    void Refused(SignInKind kind, std::int32_t err);
    void Remember(SignInKind kind, const std::string& typedPassword);
    // False when the server's version code stops this client (the link alert is shown).
    [[nodiscard]] bool PassesVersionGate();
    void WatchQuickLogin();
    [[nodiscard]] std::optional<RememberedLogin> Remembered();
    void ShowSignedIn(bool signedIn);

    // Home.
    void ListenToBus();
    void OnSlotJackpot(const Kestrum::NodeRef& reply);
    void OnEvents(const Kestrum::NodeRef& list);
    void ClearBanners();
    platform::engine::Routine BannerCycle();
    platform::engine::Routine ShowMessagesNextFrame(std::vector<std::string> texts);
    void OnTicker(const Kestrum::NodeRef& list);
    void Count(TextPart label, std::int64_t from, std::int64_t to, float seconds, platform::engine::Component& runner);

    // Entries.
    [[nodiscard]] bool SignedInOrAsk();
    // Opens a popup of a later screen; false when it is not there.
    bool ShowScreen(std::string_view name);
    void LoadSceneSoon(std::string_view scene);
    void ShowMiniGame(std::shared_ptr<messaging::upward::MiniGameWindow> window);

    // The manager's client when there is one.
    [[nodiscard]] RozIz::Libs::RozIzClient* Client() const;
    [[nodiscard]] static shell::popups::UIController* Popups();

    platform::engine::Handle<platform::ui::AudioSource> audio;
    platform::engine::Handle<platform::engine::GameObject> loginObj;
    platform::engine::Handle<platform::engine::GameObject> logOutObj;
    platform::engine::Handle<platform::ui::Text> nickNameText;
    platform::engine::Handle<platform::ui::Text> balanceText;
    platform::engine::Handle<platform::ui::Image> avatarImage;
    platform::engine::Handle<platform::ui::Text> idText;
    platform::engine::Handle<platform::ui::Text> notifiText;
    platform::engine::Handle<platform::ui::Text> jackPotText1;
    platform::engine::Handle<platform::ui::Text> jackPotText2;
    platform::engine::Handle<platform::ui::Text> jackPotText3;
    platform::engine::Handle<platform::ui::Text> jackpotSlotText100;
    platform::engine::Handle<platform::ui::Text> jackpotSlotText1000;
    platform::engine::Handle<platform::ui::Text> jackpotSlotText10000;
    platform::engine::Handle<platform::engine::GameObject> bgCountAnnouncement;
    platform::engine::Handle<platform::ui::Text> countAnnouncementText;
    platform::engine::Handle<platform::engine::GameObject> slideImageParent;
    platform::engine::Handle<platform::ui::Text> eventTimeText;
    platform::engine::Handle<platform::ui::ScrollRect> listGameScrollRect;
    platform::engine::Handle<platform::engine::GameObject> loginPanel;
    platform::engine::Handle<platform::ui::InputField> userNameLogin;
    platform::engine::Handle<platform::ui::InputField> passwordLogin;
    platform::engine::Handle<platform::ui::Toggle> toggleRemember;
    platform::engine::Handle<platform::engine::GameObject> registerPanel;
    platform::engine::Handle<platform::ui::InputField> userName;
    platform::engine::Handle<platform::ui::InputField> password;
    platform::engine::Handle<platform::ui::InputField> confirmPassword;
    platform::engine::Handle<platform::engine::GameObject> rozizRoomPanel;

    static constexpr std::array<TextPart, 3> listJackPotText{&LobbyController::jackPotText1,
                                                             &LobbyController::jackPotText2,
                                                             &LobbyController::jackPotText3};
    static constexpr std::array<TextPart, 3> jackpotSlotText{&LobbyController::jackpotSlotText100,
                                                             &LobbyController::jackpotSlotText1000,
                                                             &LobbyController::jackpotSlotText10000};

    shell::popups::PopupWindow loginWindow_;
    shell::popups::PopupWindow registerWindow_;
    shell::popups::PopupWindow roomsWindow_;
    shell::core::Event<RozIz::client::GM::BalanceChange>::Subscription balanceSubscription_;
    shell::core::Event<RozIz::client::GM::Disconnect>::Subscription disconnectSubscription_;
    // The sign-in's connection under way, replaced by the next sign-in.
    platform::engine::RoutineHandle connecting_;
    platform::engine::RoutineHandle bannerCycle_;
    // The client a quick login went out on, until its reply.
    std::optional<int> quickLoginClient_;
    bool listeningToBus_ = false;
};

} // namespace shell::lobby
