/*
 * Asks the manager on each call, so no room is cached.
 */
#include "table/PickedRoom.hpp"

#include "shell/core/GM.hpp"

namespace table {

int PickedRoom() {
    const auto* gm = RozIz::client::GM::instance.Get();
    return gm != nullptr ? gm->TableIndex() : 0;
}

} // namespace table
