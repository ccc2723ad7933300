#pragma once

#include "platform/engine/Component.hpp"

#include <string>

namespace RozIz::client {

// The sea's floor of the room picked in the lobby: its object's sprite renderer shows `prefix`
// followed by the room (bg_table_1 to bg_table_3). A room without a picture keeps the scene's
// (logged). Main thread only.
class SeaFloor final : public platform::engine::Component {
public:
    std::string prefix = "bg_table_";

protected:
    void Start() override;
};

} // namespace RozIz::client
