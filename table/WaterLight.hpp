#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/ui/SpriteRenderer.hpp"

#include <string>
#include <vector>

namespace RozIz::client {

// The water's light: a looping sequence of pictures on the sea's light layer (its object's
// sprite renderer), one step each time `interval` seconds have gathered, at most one step a
// frame, so a long frame catches up over the next frames. Main thread only.
class WaterLight final : public platform::engine::Component {
public:
    std::vector<std::string> allSprites;
    float count = 0.0f;
    float interval = 0.1f;
    int index = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    platform::engine::Handle<platform::ui::SpriteRenderer> sprite_;
};

} // namespace RozIz::client
