#include "shell/widgets/Rotate.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/ui/ComponentRegistry.hpp"

#include <cmath>

namespace shell::widgets {

void Rotate::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<Rotate>("Rotate").Field("speed", &Rotate::speed).Field("rotateRight", &Rotate::rotateRight);
}

// The rotation in degrees as the scene left it, so a picture drawn turned starts where it is.
void Rotate::Start() { angle_ = transform().localRotation(); }

void Rotate::Turn() {
    const float delta = engine().time().deltaTime();
    // Kept within a turn so a spinner left running for hours keeps its precision.
    angle_ = std::fmod(angle_ + (rotateRight ? -delta : delta) * speed, 360.0f);
    transform().SetLocalRotation(angle_);
}

} // namespace shell::widgets
