/*
 * Searches the order table from the front, so a number listed twice takes its lower place: 12
 * gives 1, not 14.
 */
#include "table/views/FishOrder.hpp"

namespace table::views {

int FishOrder::GetOrderByType(RozIz::Libs::Config::FishType type) {
    const int number = static_cast<int>(type);
    for (std::size_t i = 0; i < orderInLayer.size(); ++i) {
        if (orderInLayer[i] == number) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

} // namespace table::views
