#pragma once

#include "shell/layout/Responsive.hpp"

namespace shell::layout {

// The second slot screen's layouts: Screen169 and Screen189 leave the scene as set; Screen219
// scales changeBetBG, helpBG, historyBG, chooseLineBG, goldRushScale and contentPanel to
// (0.8, 0.8) and places headerRtf at (0, -80) and bottomRtf at (0, 127). Main thread only.
class Slot2Responsive final : public Responsive {
public:
    // The scene-file type "Slot2Responsive": the eight objects by path.
    static void Register(platform::ui::ComponentRegistry& registry);

    Target changeBetBG;
    Target helpBG;
    Target historyBG;
    Target chooseLineBG;
    Target goldRushScale;
    Target contentPanel;
    Target headerRtf;
    Target bottomRtf;

    void Screen219() override;

    void OnCloned(const platform::engine::CloneMap& copies) override {
        Remap(copies, changeBetBG, helpBG, historyBG, chooseLineBG, goldRushScale, contentPanel, headerRtf, bottomRtf);
    }
};

} // namespace shell::layout
