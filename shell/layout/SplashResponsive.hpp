#pragma once

#include "shell/layout/Responsive.hpp"

namespace shell::layout {

// The splash screen's layouts: Screen169 and Screen189 leave the scene as set; Screen219
// scales girl to (0.8, 0.8) at (400, 324) and car to (0.8, 0.8) at (-273, 50). Main thread
// only.
class SplashResponsive final : public Responsive {
public:
    // The scene-file type "SplashResponsive": "girl" and "car" by path.
    static void Register(platform::ui::ComponentRegistry& registry);

    Target girl;
    Target car;

    void Screen219() override;

    void OnCloned(const platform::engine::CloneMap& copies) override { Remap(copies, girl, car); }
};

} // namespace shell::layout
