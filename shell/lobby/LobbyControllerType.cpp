// LobbyController as scene files see it: settings, parts by path, operations for buttons.
#include "shell/lobby/LobbyController.hpp"

#include "platform/ui/AudioSource.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/FieldReader.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/ScrollRect.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"

namespace shell::lobby {

void LobbyController::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<LobbyController>("LobbyController")
        .Field("minChar", &LobbyController::minChar)
        .Field("maxChar", &LobbyController::maxChar)
        .Custom("defaultJackpotCallTimer",
                [](LobbyController& lobby, platform::ui::FieldReader& reader) {
                    int milliseconds = 0;
                    if (!reader.Read(milliseconds)) {
                        return false;
                    }
                    lobby.defaultJackpotCallTimer = milliseconds;
                    return true;
                })
        .Custom("soundClick", [](LobbyController& lobby,
                                 platform::ui::FieldReader& reader) { return reader.ReadClip(lobby.soundClick); })
        .Ref("slideTemplate", &LobbyController::SetSlideTemplate)
        .Part("/Canvas/content/header/loginObj", &LobbyController::loginObj)
        .Part("/Canvas/content/header/logOutObj", &LobbyController::logOutObj)
        .Part("/Canvas/content/header/loginObj/profile/nickName", &LobbyController::nickNameText)
        .Part("/Canvas/content/header/loginObj/profile/balance", &LobbyController::balanceText)
        .Part("/Canvas/content/header/loginObj/profile/avatar", &LobbyController::avatarImage)
        .Part("/Canvas/content/header/loginObj/profile/id", &LobbyController::idText)
        .Part("/Canvas/content/header/menu/btnMail/badge", &LobbyController::bgCountAnnouncement)
        .Part("/Canvas/content/header/menu/btnMail/badge/count", &LobbyController::countAnnouncementText)
        .Part("/Canvas/content/ticker/text", &LobbyController::notifiText)
        .Part("/Canvas/content/jackpots/room1/frame/value", &LobbyController::jackPotText1)
        .Part("/Canvas/content/jackpots/room2/frame/value", &LobbyController::jackPotText2)
        .Part("/Canvas/content/jackpots/room3/frame/value", &LobbyController::jackPotText3)
        .Part("/Canvas/content/games/viewport/list/tileSlot/jackpots/bet100/value",
              &LobbyController::jackpotSlotText100)
        .Part("/Canvas/content/games/viewport/list/tileSlot/jackpots/bet1000/value",
              &LobbyController::jackpotSlotText1000)
        .Part("/Canvas/content/games/viewport/list/tileSlot/jackpots/bet10000/value",
              &LobbyController::jackpotSlotText10000)
        .Part("/Canvas/content/events/slider", &LobbyController::slideImageParent)
        .Part("/Canvas/content/events/eventTime", &LobbyController::eventTimeText)
        .Part("/Canvas/content/games", &LobbyController::listGameScrollRect)
        .Part("/Canvas/loginPanel", &LobbyController::loginPanel)
        .Part("/Canvas/loginPanel/window/userNameLogin", &LobbyController::userNameLogin)
        .Part("/Canvas/loginPanel/window/passwordLogin", &LobbyController::passwordLogin)
        .Part("/Canvas/loginPanel/window/toggleRemember", &LobbyController::toggleRemember)
        .Part("/Canvas/registerPanel", &LobbyController::registerPanel)
        .Part("/Canvas/registerPanel/window/userName", &LobbyController::userName)
        .Part("/Canvas/registerPanel/window/password", &LobbyController::password)
        .Part("/Canvas/registerPanel/window/confirmPassword", &LobbyController::confirmPassword)
        .Part("/Canvas/rozizRoomPanel", &LobbyController::rozizRoomPanel)
        .Method("ShowLogin", &LobbyController::ShowLogin)
        .Method("ShowRegister", &LobbyController::ShowRegister)
        .Method("Login", &LobbyController::Login)
        .Method("RegisterAccount", &LobbyController::RegisterAccount)
        .Method("PlayNow", &LobbyController::PlayNow)
        .Method("QuitGame", &LobbyController::QuitGame)
        .Method("SoundClick", &LobbyController::SoundClick)
        .Method("SnapTo", &LobbyController::SnapTo)
        .Method("ShowNotifi", &LobbyController::ShowNotifi)
        .Method("RequireLogin", &LobbyController::RequireLogin)
        .Method("Development", &LobbyController::Development)
        .Method("ShowRozIz", &LobbyController::ShowRozIz)
        .Method("PlayGame", &LobbyController::PlayGame)
        .Method("PlaySlot", &LobbyController::PlaySlot)
        .Method("PlayMiniPoker", &LobbyController::PlayMiniPoker)
        .Method("PlayMiniSlot2Sub", &LobbyController::PlayMiniSlot2Sub)
        .Method("PlayMiniSlot", &LobbyController::PlayMiniSlot)
        .Method("PlayTLMN", &LobbyController::PlayTLMN)
        .Method("ShowCardGameRoom", &LobbyController::ShowCardGameRoom)
        .Method("HideCardGameRoom", &LobbyController::HideCardGameRoom)
        .Method("ShowTop", &LobbyController::ShowTop)
        .Method("ShowSetting", &LobbyController::ShowSetting)
        .Method("ShowAnnouncement", &LobbyController::ShowAnnouncement)
        .Method("ShowPlayerInfo", &LobbyController::ShowPlayerInfo)
        .Method("ShowFree", &LobbyController::ShowFree)
        .Method("ShowPayment", &LobbyController::ShowPayment);
}

} // namespace shell::lobby
