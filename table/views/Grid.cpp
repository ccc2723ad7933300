/*
 * Hands a net back through its bound views; without them it does nothing.
 */
#include "table/views/Grid.hpp"

#include "table/views/WorldViews.hpp"

namespace RozIz::client {

void Grid::free() {
    if (auto* views = views_.Get()) {
        views->effects().freeGrid(*this);
    }
}

} // namespace RozIz::client
