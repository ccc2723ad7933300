#pragma once

#include "platform/engine/Math.hpp"

namespace table {

// The table's two seat numberings. A server seat (0..3) is the seat the server gives a player
// and the world's orientation: 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left. A local
// seat is a place on the screen, numbered the same way; the player always sits at local seat
// 0 because the view is mirrored by the player's own server seat. A value for one own seat.
class SeatMapping {
public:
    static constexpr int Seats = 4;

    explicit SeatMapping(int ownSeat) : ownSeat_(ownSeat) {}

    [[nodiscard]] static bool IsSeat(int seat) { return seat >= 0 && seat < Seats; }

    // The screen place of a server seat. A seat outside 0..3 comes back unchanged, and so does
    // every seat while the own seat is outside 0..3.
    [[nodiscard]] int ServerPosToLocal(int serverSeat) const;
    // A world point as the mirrored view shows it; unchanged while the own seat is outside 1..3.
    [[nodiscard]] platform::engine::Vec2 ChangePos(platform::engine::Vec2 point) const;
    // The mirror as scale factors: x -1 for own seats 1 and 2, y -1 for 2 and 3, else +1.
    [[nodiscard]] platform::engine::Vec2 FlipFactors() const;
    // An angle in degrees measured in the view of `seat` (the player's own server seat) turned
    // into the world's orientation; any seat but 0, 1 and 2 gives -degrees.
    [[nodiscard]] static float ConvertAngle(int seat, float degrees);

private:
    int ownSeat_;
};

} // namespace table
