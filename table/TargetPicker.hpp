#pragma once

#include "platform/engine/Math.hpp"
#include "platform/engine/Random.hpp"
#include "world/GameRozIz.hpp"

#include <cstdint>
#include <optional>

namespace table {

// Auto-shoot's choice of a fish: one of the world's live normal fish strictly inside the
// screen rectangle (table::views::InsideScreen), drawn uniformly. World units.
class TargetPicker {
public:
    struct Pick {
        std::int32_t fishId = -1;
        platform::engine::Vec2 at;
    };

    // Nothing when no fish is a candidate.
    [[nodiscard]] static std::optional<Pick> Choose(const RozIz::Libs::GameRozIz& world,
                                                    platform::engine::Random& random);
};

} // namespace table
