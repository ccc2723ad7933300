#pragma once

#include "world/Config.hpp"

#include <array>

namespace table::views {

// The draw order of the fish kinds: a higher sorting order is drawn on top. Kinds 1 to 24
// (less the golden frog) stack in reverse order of their numbers, kind 1 on top; the golden
// frog and the cuttle lie at the bottom.
class FishOrder {
public:
    FishOrder() = delete;

    static constexpr std::array<int, 27> orderInLayer{0,  12, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                                      12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,  0};

    // The first index of orderInLayer that holds the kind's number; 0 when none does (Basic,
    // Fish25, All or any number outside the kinds).
    [[nodiscard]] static int GetOrderByType(RozIz::Libs::Config::FishType type);
};

} // namespace table::views
