#pragma once

#include "world/RozIzBullet.hpp"

#include <cmath>
#include <cstddef>
#include <vector>

namespace RozIz::Libs {

class RozIzObject;

// The bullets' quick pre-test against one fish list during a step's hit walk: where each
// fish's box stands and how far its corners reach, taken once per walk, so that only the few
// fish near a bullet take the exact shape test. Conservative: it never rules out a pair that
// touches, so the walk finds the same hits as without it. Reused from step to step, it
// allocates only when the list grows. Main thread of the world only.
class HitRange {
public:
    // Takes every fish of the list, by index.
    void Take(const std::vector<RozIzObject*>& fish);
    // Takes one fish again after its box changed (a hit grows it, a kill parks it).
    void Retake(std::size_t index, const RozIzObject& fish);
    // False when the bullet cannot touch fish `index`; true also for an index not taken.
    // Inline: the walks ask it for every bullet and fish.
    [[nodiscard]] bool MayTouch(const RozIzBullet& bullet, std::size_t index) const {
        if (index >= reach_.size()) {
            return true;
        }
        const Reach& fish = reach_[index];
        const double reach = fish.reach + std::abs(bullet.BoundingBox.TransformedRadius());
        const double dx = bullet.BoundingBox.X() - fish.x;
        const double dy = bullet.BoundingBox.Y() - fish.y;
        // Not-a-number distances fall through to the exact test, which handles them.
        return !(dx * dx + dy * dy > reach * reach);
    }

private:
    struct Reach {
        double x = 0;
        double y = 0;
        // Distance of the farthest world corner from the centre, plus slack.
        double reach = 0;
    };
    [[nodiscard]] static Reach Of(const RozIzObject& fish);

    std::vector<Reach> reach_;
};

} // namespace RozIz::Libs
