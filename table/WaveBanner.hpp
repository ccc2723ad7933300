#pragma once

#include "platform/engine/Math.hpp"
#include "platform/ui/Controller.hpp"

namespace RozIz::client {

// The duel's new-wave banner, on the banner's own object (hidden between waves): NewWave
// shows it at From and moves it to To at constant speed in Seconds, then hides it. A wave
// during a flight starts it again. Canvas units. Main thread only.
class WaveBanner final : public platform::ui::Controller {
public:
    static constexpr platform::engine::Vec2 From{-837, 449};
    static constexpr platform::engine::Vec2 To{674, -387};
    static constexpr float Seconds = 1.0f;

    void NewWave();
};

} // namespace RozIz::client
