#pragma once

#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/Routine.hpp"
#include "platform/ui/ParticleSystem.hpp"

namespace RozIz::client {

// An ambient burst of the sea: every 5 to 10 s its particle system moves to a random point of
// the table's screen rectangle and plays, and 5 s later it stops. Its object lies directly in
// the world (no parent that moves), so its local position is a world point. Main thread only.
class PS final : public platform::engine::Component {
public:
    static constexpr float MinWaitSeconds = 5.0f;
    static constexpr float MaxWaitSeconds = 10.0f;
    static constexpr float PlaySeconds = 5.0f;

    platform::engine::Handle<platform::ui::ParticleSystem> ps;

protected:
    void Awake() override;
    void Start() override;

private:
    platform::engine::Routine Show();
};

} // namespace RozIz::client
