#pragma once

#include "platform/engine/Component.hpp"

namespace platform::ui {

// The base of a screen's controller: a component created by its registered type name from a
// scene file, whose parts (declared with ComponentType::Part) are found by path and bound into
// its handles when it wakes, before OnAwake. The scene loader has checked that every part is
// there, so a loaded controller never meets a missing one; a controller made in code logs each
// part it cannot find and leaves that handle empty. Main thread only.
class Controller : public engine::Component {
protected:
    void Awake() final;
    // What Awake would do, with the parts bound.
    virtual void OnAwake() {}
};

} // namespace platform::ui
