#include "shell/community/Profile.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/ToggleGroup.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/PartValues.hpp"
#include "shell/community/PhoneVerification.hpp"
#include "shell/community/ProfileChecks.hpp"
#include "shell/community/SceneFields.hpp"
#include "shell/community/UpdateAvatar.hpp"
#include "shell/pictures/ImageLoader.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"
#include "shell/session/StringUtil.hpp"

namespace shell::community {

using Kestrum::NodeRef;
using platform::engine::GameObject;
using platform::engine::Handle;
using RozIz::client::CPlayer;
using shell::session::BroadcastReceiver;

namespace {

[[nodiscard]] std::string TextOf(const Handle<platform::ui::InputField>& input) {
    const auto* live = input.Get();
    return live != nullptr ? live->text() : std::string();
}

void Clear(const Handle<platform::ui::InputField>& input) {
    if (auto* live = input.Get()) {
        live->SetText("");
    }
}

} // namespace

void Profile::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<Profile>("Profile")
        .Custom("avatarTogglePrefab",
                [](Profile& profile, platform::ui::FieldReader& reader) {
                    return fields::ReadPrefab(reader, profile.avatarTogglePrefab);
                })
        .Part("window/myAvatarImage", &Profile::myAvatarImage)
        .Part("window/myName", &Profile::myName)
        .Part("window/baseInfoPanel", &Profile::baseInfoPanel)
        .Part("window/baseInfoPanel/myId", &Profile::myId)
        .Part("window/baseInfoPanel/myBalance", &Profile::myBalance)
        .Part("window/baseInfoPanel/myPhone", &Profile::myPhone)
        .Part("window/baseInfoPanel/btnAuthen", &Profile::btnAuthen)
        .Part("window/changePassPanel", &Profile::changePassPanel)
        .Part("window/changePassPanel/oldPassInput", &Profile::oldPassInput)
        .Part("window/changePassPanel/newPassInput", &Profile::newPassInput)
        .Part("window/changePassPanel/confirmNewPassInput", &Profile::confirmNewPassInput)
        .Part("window/changeAvatarPanel", &Profile::changeAvatarPanel)
        .Part("window/changeAvatarPanel/avatarUpdateParent", &Profile::avatarUpdateParent)
        .Method("ShowPopupPlayerProfile", &Profile::ShowPopupPlayerProfile)
        .Method("ShowBaseInfo", &Profile::ShowBaseInfo)
        .Method("ShowChangePass", &Profile::ShowChangePass)
        .Method("ShowChangeAvatar", &Profile::ShowChangeAvatar)
        .Method("UpdateProfile", &Profile::UpdateProfile)
        .Method("ChangePass", &Profile::ChangePass)
        .Method("ShowOtp", &Profile::ShowOtp);
}

void Profile::ShowPopupPlayerProfile(bool active) {
    if (!OpenWhen(active)) {
        return;
    }
    auto* loader = shell::pictures::ImageLoader::instance.Get();
    if (auto* picture = myAvatarImage.Get(); picture != nullptr && loader != nullptr) {
        loader->LoadAvatarFromUrl(*picture, CPlayer::avatar);
    }
    parts::SetText(myName, CPlayer::nickName);
    parts::SetText(myId, "ID: " + std::to_string(CPlayer::id));
    parts::SetText(myBalance, RozIz::client::StringUtil::FormatNumber(CPlayer::balance) + " " + CPlayer::MONEY);
    const bool unverified = CPlayer::phoneNumber.empty();
    parts::SetText(myPhone, unverified ? std::string(UnverifiedPhone) : CPlayer::phoneNumber);
    parts::SetShown(btnAuthen, unverified);
    MakeAvatarCells();
    ShowBaseInfo();
}

void Profile::MakeAvatarCells() {
    GameObject* parent = avatarUpdateParent.Get();
    const GameObject* cell = avatarTogglePrefab.Get();
    if (parent == nullptr || cell == nullptr || parent->childCount() > 0) {
        return;
    }
    auto* group = parent->Get<platform::ui::ToggleGroup>();
    for (std::int32_t i = 0; i < AvatarCount; ++i) {
        GameObject& made = platform::engine::Instantiate(*cell, *parent);
        made.SetName(std::to_string(i));
        if (auto* avatar = made.Get<UpdateAvatar>()) {
            avatar->SetInfo(i);
        }
        if (auto* toggle = made.Get<platform::ui::Toggle>(); toggle != nullptr && group != nullptr) {
            toggle->SetGroup(group);
        }
    }
}

void Profile::ShowPage(const Handle<GameObject>& page) {
    for (const Handle<GameObject>* each : {&baseInfoPanel, &changePassPanel, &changeAvatarPanel}) {
        parts::SetShown(*each, each == &page);
    }
}

void Profile::ShowBaseInfo() { ShowPage(baseInfoPanel); }

void Profile::ShowChangePass() { ShowPage(changePassPanel); }

void Profile::ShowChangeAvatar() { ShowPage(changeAvatarPanel); }

void Profile::UpdateProfile() {
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    const std::int32_t chosen = avatarId;
    const std::string avatar = chosen == -1 ? std::string() : std::to_string(chosen);
    server->UpdateProfile("", avatar, [self = Handle<Profile>(*this), chosen](const NodeRef& reply) {
        Profile* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (!IsOk(reply)) {
            Toast("Đã xảy ra lỗi, vui lòng thử lại sau");
            return;
        }
        Toast("Cập nhật thông tin thành công!");
        live->ShowPopupPlayerProfile(false);
        if (chosen != -1) {
            CPlayer::avatar = std::to_string(chosen);
        }
        BroadcastReceiver::Broadcast(BroadcastReceiver::ACTION_UPDATE_AVATAR, CPlayer::avatar);
    });
}

void Profile::ChangePass() {
    const std::string oldPass = TextOf(oldPassInput);
    const std::string newPass = TextOf(newPassInput);
    if (const auto problem = profile::PasswordProblem(oldPass, newPass, TextOf(confirmNewPassInput), CPlayer::nickName)) {
        Toast(std::string(*problem));
        return;
    }
    ShowLoading();
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    server->ChangePass(oldPass, newPass, [self = Handle<Profile>(*this)](const NodeRef& reply) {
        HideLoading();
        Profile* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (!IsOk(reply)) {
            Toast("Lỗi: " + std::to_string(IntOr(reply["err"])));
            return;
        }
        Toast("Đổi mật khẩu thành công");
        Clear(live->oldPassInput);
        Clear(live->newPassInput);
        Clear(live->confirmNewPassInput);
        // What the table's play request sends from now on.
        CPlayer::password = reply["password"].ToText().value_or("");
    });
}

void Profile::ShowOtp(bool active) {
    if (PhoneVerification* verification = PhoneVerification::instance.Get()) {
        verification->ShowOtp(active);
    }
}

void Profile::PhoneVerified(const std::string& phone) {
    parts::SetText(myPhone, phone);
    parts::SetShown(btnAuthen, false);
}

} // namespace shell::community
