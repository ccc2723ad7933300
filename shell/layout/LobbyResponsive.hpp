#pragma once

#include "shell/layout/Responsive.hpp"

namespace shell::layout {

// The lobby's layouts:
//
//   layout      content   buttonBottom  rozizRoom    btnRutTienRtf  headerRtf
//   Screen169   1         (0, 60)       as set       as set         as set
//   Screen189   0.9       (0, 46)       (0.9, 0.9)   as set         as set
//   Screen219   0.8       (0, 21)       (0.8, 0.8)   (0, 192)       (0, -45)
//
// content scales uniformly, rozizRoom by x and y; the others are positions. Main thread only.
class LobbyResponsive final : public Responsive {
public:
    // The scene-file type "LobbyResponsive": the five objects by path.
    static void Register(platform::ui::ComponentRegistry& registry);

    Target content;
    Target buttonBottom;
    Target rozizRoom;
    Target btnRutTienRtf;
    Target headerRtf;

    void Screen169() override;
    void Screen189() override;
    void Screen219() override;

    void OnCloned(const platform::engine::CloneMap& copies) override {
        Remap(copies, content, buttonBottom, rozizRoom, btnRutTienRtf, headerRtf);
    }
};

} // namespace shell::layout
