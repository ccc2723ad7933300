#pragma once

#include "platform/engine/Component.hpp"

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::widgets {

// Turns its object for ever: from the rotation it has when it starts, by `speed` degrees per
// second of game time, clockwise (the angle falling) with rotateRight. Only while its object
// is active. Main thread only.
class Rotate : public platform::engine::Component {
public:
    // The scene-file type "Rotate": fields "speed" and "rotateRight".
    static void Register(platform::ui::ComponentRegistry& registry);

    // Scene settings.
    float speed = 360.0f;
    bool rotateRight = true;

    // The angle shown, in degrees, within one turn.
    [[nodiscard]] float angle() const { return angle_; }

protected:
    void Start() override;
    void Update() override { Turn(); }
    // One frame's turn.
    void Turn();

private:
    float angle_ = 0.0f;
};

} // namespace shell::widgets
