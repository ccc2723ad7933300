/*
 * Registers the splash screen's two targets and moves them for screens wider than 2:1; on other
 * screens the base's empty methods leave both at the scene's values.
 */
#include "shell/layout/SplashResponsive.hpp"

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::layout {

void SplashResponsive::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<SplashResponsive>("SplashResponsive")
        .Ref("girl", &SplashResponsive::SetTarget<&SplashResponsive::girl>)
        .Ref("car", &SplashResponsive::SetTarget<&SplashResponsive::car>);
}

void SplashResponsive::Screen219() {
    SetScale(girl, 0.8F, 0.8F);
    SetAnchoredPosition(girl, {400, 324});
    SetScale(car, 0.8F, 0.8F);
    SetAnchoredPosition(car, {-273, 50});
}

} // namespace shell::layout
