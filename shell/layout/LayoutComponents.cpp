/*
 * Hands one registry to each layout class in turn; the class itself supplies its scene name and
 * any target setters. A new layout class needs its own call here to be registered along with the
 * others.
 */
#include "shell/layout/LayoutComponents.hpp"

#include "shell/layout/FullScreenResolution.hpp"
#include "shell/layout/LobbyResponsive.hpp"
#include "shell/layout/Responsive.hpp"
#include "shell/layout/Slot2Responsive.hpp"
#include "shell/layout/SlotResponsive.hpp"
#include "shell/layout/SplashResponsive.hpp"

namespace shell::layout {

void RegisterLayoutComponents(platform::ui::ComponentRegistry& registry) {
    Responsive::Register(registry);
    LobbyResponsive::Register(registry);
    SlotResponsive::Register(registry);
    Slot2Responsive::Register(registry);
    SplashResponsive::Register(registry);
    FullScreenResolution::Register(registry);
}

} // namespace shell::layout
