#pragma once

#include "shell/layout/Responsive.hpp"

namespace shell::layout {

// The slot screen's layouts (scales uniform unless two or three values are given):
//
//   layout      main  header                     logo                historyBg, changeBetBg, helpBg
//   Screen169   1     1                          1                   as set
//   Screen189   0.8   as set                     0.8                 as set
//   Screen219   0.8   (1, 0.8, 1) at (0, -145)   0.7 at (0, 32)      (0.8, 0.8) each
//
// Main thread only.
class SlotResponsive final : public Responsive {
public:
    // The scene-file type "SlotResponsive": the six objects by path.
    static void Register(platform::ui::ComponentRegistry& registry);

    Target main;
    Target header;
    Target logo;
    Target historyBg;
    Target changeBetBg;
    Target helpBg;

    void Screen169() override;
    void Screen189() override;
    void Screen219() override;

    void OnCloned(const platform::engine::CloneMap& copies) override {
        Remap(copies, main, header, logo, historyBg, changeBetBg, helpBg);
    }
};

} // namespace shell::layout
