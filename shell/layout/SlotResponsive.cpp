/*
 * Scales and moves the slot screen's objects for the three aspect classes. The base restores the
 * scene's values first, so an object a method leaves out, such as header in Screen189, returns to
 * the scene's scale and position.
 */
#include "shell/layout/SlotResponsive.hpp"

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::layout {

void SlotResponsive::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<SlotResponsive>("SlotResponsive")
        .Ref("main", &SlotResponsive::SetTarget<&SlotResponsive::main>)
        .Ref("header", &SlotResponsive::SetTarget<&SlotResponsive::header>)
        .Ref("logo", &SlotResponsive::SetTarget<&SlotResponsive::logo>)
        .Ref("historyBg", &SlotResponsive::SetTarget<&SlotResponsive::historyBg>)
        .Ref("changeBetBg", &SlotResponsive::SetTarget<&SlotResponsive::changeBetBg>)
        .Ref("helpBg", &SlotResponsive::SetTarget<&SlotResponsive::helpBg>);
}

void SlotResponsive::Screen169() {
    SetUniformScale(main, 1.0F);
    SetUniformScale(header, 1.0F);
    SetUniformScale(logo, 1.0F);
}

void SlotResponsive::Screen189() {
    SetUniformScale(main, 0.8F);
    SetUniformScale(logo, 0.8F);
}

void SlotResponsive::Screen219() {
    SetUniformScale(main, 0.8F);
    // Squeezes the height alone, so the header keeps its full width.
    SetScale(header, {1.0F, 0.8F, 1.0F});
    SetAnchoredPosition(header, {0, -145});
    SetUniformScale(logo, 0.7F);
    SetAnchoredPosition(logo, {0, 32});
    // These go through the two-value form, which sets the depth scale to 0.
    for (const Target* panel : {&historyBg, &changeBetBg, &helpBg}) {
        SetScale(*panel, 0.8F, 0.8F);
    }
}

} // namespace shell::layout
