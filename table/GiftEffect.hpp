#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Controller.hpp"

// A gift thrown across the table: its animation player, disabled in the template, is taken
// when a copy wakes. Run starts the gift's animation; Hide, called from the animation's last
// frame, hides the copy, which is then free for the next gift. Main thread only.
class GiftEffect final : public platform::ui::Controller {
public:
    platform::engine::Handle<platform::ui::Animator> anim;

    void Run();
    void Hide();

protected:
    void OnAwake() override;
};
