// LobbyController: the login and registration forms, quick login, the replies, log-out.
#include "shell/lobby/LobbyController.hpp"

#include "messaging/LobbyConfig.hpp"
#include "messaging/RozIzClient.hpp"
#include "messaging/SignInReply.hpp"
#include "messaging/upward/Instance.hpp"
#include "messaging/upward/MiniGameLauncher.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Toggle.hpp"
#include "shell/context/ScreenContext.hpp"
#include "shell/lobby/RememberedLogin.hpp"
#include "shell/lobby/SignInChecks.hpp"
#include "shell/lobby/SignInTexts.hpp"
#include "shell/popups/UIController.hpp"
#include "shell/session/CPlayer.hpp"

namespace shell::lobby {
namespace {

using platform::engine::Handle;
using platform::ui::InputField;
using RozIz::client::CPlayer;
using RozIz::client::GM;
using RozIz::Libs::RozIzClient;
using RozIz::Libs::SignInReply;

[[nodiscard]] std::string TextOf(const Handle<InputField>& field) {
    const InputField* live = field.Get();
    return live != nullptr ? live->text() : std::string();
}

void Empty(std::initializer_list<const Handle<InputField>*> fields) {
    for (const Handle<InputField>* field : fields) {
        if (InputField* live = field->Get()) {
            live->SetText("");
        }
    }
}

[[nodiscard]] std::string_view LanguageName() { return RozIz::client::ToString(CPlayer::LANGUAGE); }

} // namespace

std::optional<RememberedLogin> LobbyController::Remembered() {
    auto* context = shell::context::ScreenContext::Of(engine());
    if (context == nullptr) {
        platform::log::Debug("lobby: no screen context, so no remembered account");
        return std::nullopt;
    }
    return RememberedLogin(engine().prefs(), context->services().credentials);
}

void LobbyController::ShowLogin(bool active) {
    if (!active) {
        loginWindow_.Close();
        Empty({&userNameLogin, &passwordLogin});
        return;
    }
    loginWindow_.Open();
    registerWindow_.Close();
    auto remembered = Remembered();
    if (!remembered) {
        return;
    }
    const RememberedLogin::Offer offer = remembered->Read();
    if (InputField* field = userNameLogin.Get(); field != nullptr && offer.userName) {
        field->SetText(*offer.userName);
    }
    if (InputField* field = passwordLogin.Get(); field != nullptr && offer.password) {
        field->SetText(*offer.password);
    }
    if (auto* toggle = toggleRemember.Get(); toggle != nullptr && offer.remember) {
        toggle->SetIsOn(*offer.remember);
    }
}

void LobbyController::ShowRegister(bool active) {
    if (!active) {
        registerWindow_.Close();
        Empty({&userName, &password, &confirmPassword});
        return;
    }
    registerWindow_.Open();
    loginWindow_.Close();
}

void LobbyController::Login() {
    GM* gm = GM::instance.Get();
    auto* popups = Popups();
    if (gm == nullptr || popups == nullptr) {
        return;
    }
    std::string user = TextOf(userNameLogin);
    std::string pass = TextOf(passwordLogin);
    if (const auto refusal = SignInChecks::Login(gm->CheckNetworkDisconnected(), user, pass, {minChar, maxChar})) {
        popups->ShowToast(*refusal, ToastSeconds);
        return;
    }
    popups->ShowLoading();
    ConnectThen([self = Handle<LobbyController>(*this), user = std::move(user),
                 pass = std::move(pass)](RozIzClient& client) {
        client.Login(user, pass, CPlayer::GetDeviceId(), CPlayer::GetAppId(), CPlayer::VERSION_CODE,
                     [self, pass](const Kestrum::NodeRef& reply) {
                         if (LobbyController* lobby = self.Get()) {
                             lobby->OnSignInReply(SignInKind::Login, reply, pass);
                         }
                     });
    });
}

void LobbyController::RegisterAccount() {
    GM* gm = GM::instance.Get();
    auto* popups = Popups();
    if (gm == nullptr || popups == nullptr) {
        return;
    }
    std::string user = TextOf(userName);
    std::string pass = TextOf(password);
    if (const auto refusal = SignInChecks::Register(gm->CheckNetworkDisconnected(), user, pass,
                                                    TextOf(confirmPassword), {minChar, maxChar})) {
        popups->Alert(*refusal, true);
        return;
    }
    popups->ShowLoading();
    ConnectThen([self = Handle<LobbyController>(*this), user = std::move(user),
                 pass = std::move(pass)](RozIzClient& client) {
        client.Register(user, pass, CPlayer::GetDeviceId(), CPlayer::getPlatform(), LanguageName(),
                        CPlayer::GetAppId(), CPlayer::VERSION_CODE, CPlayer::GetProvider(),
                        [self, pass](const Kestrum::NodeRef& reply) {
                            if (LobbyController* lobby = self.Get()) {
                                lobby->OnSignInReply(SignInKind::Register, reply, pass);
                            }
                        });
    });
}

void LobbyController::PlayNow() {
    GM* gm = GM::instance.Get();
    auto* popups = Popups();
    if (!allowClick || gm == nullptr || popups == nullptr) {
        return;
    }
    if (gm->CheckNetworkDisconnected()) {
        popups->Alert(std::string(SignInTexts::NoNetwork), true);
        return;
    }
    allowClick = false;
    popups->ShowLoading();
    ConnectThen([self = Handle<LobbyController>(*this)](RozIzClient& client) {
        if (LobbyController* lobby = self.Get()) {
            lobby->quickLoginClient_ = client.Id();
        }
        client.QuickLogin(CPlayer::GetDeviceId(), CPlayer::getPlatform(), LanguageName(), CPlayer::GetAppId(),
                          CPlayer::VERSION_CODE, CPlayer::GetProvider(), [self](const Kestrum::NodeRef& reply) {
                              if (LobbyController* lobby = self.Get()) {
                                  lobby->OnSignInReply(SignInKind::QuickLogin, reply, {});
                              }
                          });
    });
}

// A new sign-in's connection replaces one still under way, so only the latest request goes.
void LobbyController::ConnectThen(std::function<void(RozIzClient&)> send) {
    GM* gm = GM::instance.Get();
    if (gm == nullptr) {
        return;
    }
    StopRoutine(connecting_);
    connecting_ = StartRoutine(gm->Connect([send = std::move(send)] {
        GM* live = GM::instance.Get();
        if (RozIzClient* client = live != nullptr ? live->rozizClient() : nullptr) {
            send(*client);
        }
    }));
}

// A quick login whose connection ended before the reply gets no reply: the button works
// again and the spinner goes.
void LobbyController::WatchQuickLogin() {
    if (!quickLoginClient_) {
        return;
    }
    const RozIzClient* client = Client();
    if (client == nullptr || client->Id() != *quickLoginClient_ || !client->Connected()) {
        quickLoginClient_.reset();
        allowClick = true;
        if (auto* popups = Popups()) {
            popups->HideLoading();
        }
    }
}

void LobbyController::OnSignInReply(SignInKind kind, const Kestrum::NodeRef& reply, const std::string& typedPassword) {
    auto* popups = Popups();
    if (popups != nullptr) {
        popups->HideLoading();
    }
    if (kind == SignInKind::QuickLogin) {
        allowClick = true;
        quickLoginClient_.reset();
    }
    if (!SignInReply::Accepted(reply)) {
        Refused(kind, SignInReply::ErrorCode(reply));
        return;
    }
    if (SignInReply::Apply(reply).has_value()) {
        if (popups != nullptr) {
            popups->Alert(std::string(UnreadableReplyText), true);
        }
        return;
    }
    Remember(kind, typedPassword);
    if (reply->HasKey("bonus") && popups != nullptr) {
        popups->ShowToast(SignInTexts::DailyBonus(reply["bonus"].ToText().value_or("")),
                          kind == SignInKind::QuickLogin ? ToastSeconds : BonusToastSeconds);
    }
    if (!PassesVersionGate()) {
        return;
    }
    OnLoginSuccess();
    if (kind == SignInKind::Login) {
        Empty({&passwordLogin});
    }
}

void LobbyController::Refused(SignInKind kind, std::int32_t err) {
    std::optional<std::string_view> text;
    switch (kind) {
    case SignInKind::Login:
        text = SignInTexts::LoginError(err);
        break;
    case SignInKind::Register:
        text = SignInTexts::RegisterError(err);
        break;
    case SignInKind::QuickLogin:
        text = SignInTexts::QuickLoginError(err);
        break;
    }
    if (auto* popups = Popups(); popups != nullptr && text) {
        popups->Alert(std::string(*text), true);
    }
}

// The remembered password is the one typed: the reply's "password" is the session's token,
// which signs a table in but not the login form.
void LobbyController::Remember(SignInKind kind, const std::string& typedPassword) {
    if (kind == SignInKind::QuickLogin) {
        return;
    }
    auto remembered = Remembered();
    if (!remembered) {
        return;
    }
    if (kind == SignInKind::Login) {
        const auto* toggle = toggleRemember.Get();
        remembered->AfterLogin(toggle != nullptr && toggle->isOn(), CPlayer::userName, typedPassword);
    } else {
        remembered->AfterRegister(CPlayer::userName, typedPassword);
    }
}

bool LobbyController::PassesVersionGate() {
    using RozIz::WebService::LobbyConfig;
    if (CPlayer::VERSION_CODE >= LobbyConfig::CodeVersion) {
        return true;
    }
    if (auto* popups = Popups()) {
        popups->AlertWithLink(std::string(SignInTexts::OutdatedVersion), LobbyConfig::OutDateVersionUrl);
    }
    if (RozIzClient* client = Client()) {
        client->Dispose();
    }
    return false;
}

void LobbyController::QuitGame() {
    CPlayer::Reset();
    ShowSignedIn(false);
    if (auto* popups = Popups()) {
        popups->HidePopupWhenQuit();
    }
    if (const auto launcher = messaging::upward::Instance<messaging::upward::MiniGameLauncher>::Get()) {
        launcher->ShowBtnMiniGameTx(false);
        launcher->ShowTaiXiu(false);
        launcher->ActiveTaiXiuScript(false);
    }
    if (RozIzClient* client = Client()) {
        client->Dispose();
    }
}

} // namespace shell::lobby
