/*
 * Checks a new nickname, sends it to the server and takes it over once the server agrees. The
 * local check comes first, so a name that breaks the rules costs no request. The answer arrives
 * later in a callback, which closes the popup, updates the session and tells the rest of the shell
 * by broadcast.
 */
#include "shell/community/ChangeNickname.hpp"

#include "messaging/RozIzClient.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/InputField.hpp"
#include "shell/community/CommunityContext.hpp"
#include "shell/community/ProfileChecks.hpp"
#include "shell/session/BroadcastReceiver.hpp"
#include "shell/session/CPlayer.hpp"

namespace shell::community {

using RozIz::client::CPlayer;

void ChangeNickname::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<ChangeNickname>("ChangeNickname")
        .Part("window/nicknameInput", &ChangeNickname::nicknameInput)
        .Method("ShowChangeNickName", &ChangeNickname::ShowChangeNickName)
        .Method("UpdateNickName", &ChangeNickname::UpdateNickName);
}

void ChangeNickname::ShowChangeNickName(bool active) {
    OpenWhen(active);
}

void ChangeNickname::UpdateNickName() {
    const platform::ui::InputField* input = nicknameInput.Get();
    if (input == nullptr) {
        return;
    }
    // A copy, because the callback needs the name as it was sent, even if the input is edited
    // meanwhile.
    std::string nickname = input->text();
    if (const auto problem = profile::NicknameProblem(nickname, CPlayer::userName)) {
        Toast(std::string(*problem));
        return;
    }
    auto* server = Server();
    if (server == nullptr) {
        return;
    }
    // The callback holds a handle and not a bare pointer, since the popup may be destroyed before
    // the reply comes.
    server->UpdateNickname(nickname, [self = platform::engine::Handle<ChangeNickname>(*this),
                                      nickname](const Kestrum::NodeRef& reply) {
        // Comes before the checks below, so that the loading panel is taken down on a refusal too,
        // or when the popup is gone.
        HideLoading();
        ChangeNickname* live = self.Get();
        if (live == nullptr) {
            return;
        }
        if (!IsOk(reply)) {
            // An error code without a text of its own shows no toast; either way the popup stays
            // open for another try.
            if (const auto refusal = profile::NicknameRefusal(IntOr(reply["err"]))) {
                Toast(std::string(*refusal));
            }
            return;
        }
        live->ShowChangeNickName(false);
        Toast("Cập nhật thành công tên hiển thị");
        // Stored before the broadcast, so that a receiver reading the session sees the new name.
        CPlayer::nickName = nickname;
        shell::session::BroadcastReceiver::Broadcast(shell::session::BroadcastReceiver::ACTION_UPDATE_FULLNAME,
                                                     nickname);
    });
}

} // namespace shell::community
