/*
 * Filters the world's fish in one pass, then makes a single random draw from the survivors. An
 * empty list returns before the generator is used, so a frame without fish consumes no draw.
 */
#include "table/TargetPicker.hpp"

#include "table/views/ScreenTest.hpp"
#include "world/RozIzObject.hpp"

#include <vector>

namespace table {

std::optional<TargetPicker::Pick> TargetPicker::Choose(const RozIz::Libs::GameRozIz& world,
                                                       platform::engine::Random& random) {
    std::vector<const RozIz::Libs::RozIzObject*> candidates;
    for (const auto* fish : world.allObjects) {
        if (fish != nullptr && fish->Health > 0 && views::InsideScreen(fish->Pos.X, fish->Pos.Y)) {
            candidates.push_back(fish);
        }
    }
    if (candidates.empty()) {
        return std::nullopt;
    }
    // The index goes in unchecked: with three candidates Range is asked for 0 to 3 and must leave
    // out the 3.
    const auto* drawn = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    // The id and position are copied out, so the pick keeps no pointer into the world.
    return Pick{.fishId = drawn->ID, .at = {drawn->Pos.X, drawn->Pos.Y}};
}

} // namespace table
