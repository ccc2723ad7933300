/*
 * Places the lobby's objects for each of the three aspect classes. The base class puts the scene's
 * values back and then calls one of these methods, so a method need not undo what another one did.
 */
#include "shell/layout/LobbyResponsive.hpp"

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::layout {

void LobbyResponsive::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<LobbyResponsive>("LobbyResponsive")
        .Ref("content", &LobbyResponsive::SetTarget<&LobbyResponsive::content>)
        .Ref("buttonBottom", &LobbyResponsive::SetTarget<&LobbyResponsive::buttonBottom>)
        .Ref("rozizRoom", &LobbyResponsive::SetTarget<&LobbyResponsive::rozizRoom>)
        .Ref("btnRutTienRtf", &LobbyResponsive::SetTarget<&LobbyResponsive::btnRutTienRtf>)
        .Ref("headerRtf", &LobbyResponsive::SetTarget<&LobbyResponsive::headerRtf>);
}

void LobbyResponsive::Screen169() {
    SetUniformScale(content, 1.0F);
    SetAnchoredPosition(buttonBottom, {0, 60});
}

void LobbyResponsive::Screen189() {
    SetUniformScale(content, 0.9F);
    SetAnchoredPosition(buttonBottom, {0, 46});
    // The two-value form also sets the depth scale to 0, unlike the uniform scale on content.
    SetScale(rozizRoom, 0.9F, 0.9F);
}

void LobbyResponsive::Screen219() {
    SetUniformScale(content, 0.8F);
    SetAnchoredPosition(buttonBottom, {0, 21});
    SetScale(rozizRoom, 0.8F, 0.8F);
    SetAnchoredPosition(btnRutTienRtf, {0, 192});
    SetAnchoredPosition(headerRtf, {0, -45});
}

} // namespace shell::layout
