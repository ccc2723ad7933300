#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Controller.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace table::views {
class WorldViews;
}

namespace RozIz::client {

// A net where a bullet hits, from the views' net pool: its picture and the animation "scale",
// whose end event (set in the scene) gives the net back. Main thread only.
class Grid final : public platform::ui::Controller {
public:
    static constexpr std::string_view State = "scale";

    // Scene parts, on the net's own object.
    platform::engine::Handle<platform::ui::SpriteRenderer> picture;
    platform::engine::Handle<platform::ui::Animator> animator;

    void Bind(table::views::WorldViews& views) { views_ = platform::engine::Handle<table::views::WorldViews>(views); }
    // Back to the pool.
    void free();

private:
    platform::engine::Handle<table::views::WorldViews> views_;
};

} // namespace RozIz::client
