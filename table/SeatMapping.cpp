#include "table/SeatMapping.hpp"

namespace table {

int SeatMapping::ServerPosToLocal(int serverSeat) const {
    if (!IsSeat(serverSeat) || !IsSeat(ownSeat_)) {
        return serverSeat;
    }
    // Mirroring in x swaps 0 and 1 (and 2 and 3), in y swaps 0 and 3 (and 1 and 2): with the
    // seats numbered round the table, both are an exclusive or with the own seat.
    return serverSeat ^ ownSeat_;
}

platform::engine::Vec2 SeatMapping::ChangePos(platform::engine::Vec2 point) const {
    const platform::engine::Vec2 flip = FlipFactors();
    return {point.x * flip.x, point.y * flip.y};
}

platform::engine::Vec2 SeatMapping::FlipFactors() const {
    return {ownSeat_ == 1 || ownSeat_ == 2 ? -1.0f : 1.0f, ownSeat_ == 2 || ownSeat_ == 3 ? -1.0f : 1.0f};
}

float SeatMapping::ConvertAngle(int seat, float degrees) {
    switch (seat) {
    case 0:
        return degrees;
    case 1:
        return 180.0f - degrees;
    case 2:
        return degrees - 180.0f;
    default:
        return -degrees;
    }
}

} // namespace table
