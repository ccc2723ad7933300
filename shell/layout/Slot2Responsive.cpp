/*
 * Supplies the second slot screen's targets and a layout for screens wider than 2:1. The other two
 * classes run the base's empty methods, so after the base's restore they show the scene's values.
 */
#include "shell/layout/Slot2Responsive.hpp"

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::layout {

void Slot2Responsive::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<Slot2Responsive>("Slot2Responsive")
        .Ref("changeBetBG", &Slot2Responsive::SetTarget<&Slot2Responsive::changeBetBG>)
        .Ref("helpBG", &Slot2Responsive::SetTarget<&Slot2Responsive::helpBG>)
        .Ref("historyBG", &Slot2Responsive::SetTarget<&Slot2Responsive::historyBG>)
        .Ref("chooseLineBG", &Slot2Responsive::SetTarget<&Slot2Responsive::chooseLineBG>)
        .Ref("goldRushScale", &Slot2Responsive::SetTarget<&Slot2Responsive::goldRushScale>)
        .Ref("contentPanel", &Slot2Responsive::SetTarget<&Slot2Responsive::contentPanel>)
        .Ref("headerRtf", &Slot2Responsive::SetTarget<&Slot2Responsive::headerRtf>)
        .Ref("bottomRtf", &Slot2Responsive::SetTarget<&Slot2Responsive::bottomRtf>);
}

void Slot2Responsive::Screen219() {
    // Pointers keep the loop from copying the handles; a panel the scene did not set is skipped by
    // the setter.
    for (const Target* panel : {&changeBetBG, &helpBG, &historyBG, &chooseLineBG, &goldRushScale, &contentPanel}) {
        SetScale(*panel, 0.8F, 0.8F);
    }
    SetAnchoredPosition(headerRtf, {0, -80});
    SetAnchoredPosition(bottomRtf, {0, 127});
}

} // namespace shell::layout
