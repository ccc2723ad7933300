#pragma once

#include "messaging/json/JSONNode.hpp"

namespace RozIz::Libs {

// A table's world as the facade drives it: stepped every Update and loaded from the "state"
// reply. The fish world library's client-mode world is attached through this seam by the
// table client; main thread only.
class TableWorld {
public:
    virtual ~TableWorld() = default;

    // Advances the world by the wall-clock time since the previous step.
    virtual void Update(float seconds) = 0;
    // Loads the table snapshot of a "state" reply.
    virtual void ParseJson(const Kestrum::NodeRef& snapshot) = 0;
};

} // namespace RozIz::Libs
