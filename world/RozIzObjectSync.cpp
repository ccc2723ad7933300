/*
 * Overwrites a fish's motion, plans, health, size and kind directly from another fish, without
 * going through JSON.
 */
#include "world/RozIzObject.hpp"

#include "world/FishFactory.hpp"
#include "world/GameRozIz.hpp"

namespace RozIz::Libs {

// Identity and ties stay this fish's own: ID, moveIndex and MimicTarget are not copied.
void RozIzObject::copyValue(const RozIzObject& source) {
    A.Set(source.A);
    SpeedUp = source.SpeedUp;
    Health = source.Health;
    MoveCount = source.MoveCount;
    MoveType = source.MoveType;
    NextMoveType = source.NextMoveType;
    Pos.Set(source.Pos);
    TurnAngleRadian = source.TurnAngleRadian;
    TurnTimeS = source.TurnTimeS;
    V.Set(source.V);
    // The phone keeps the value it predicted from its own hits.
    if (IsServerWorld()) {
        Value = source.Value;
    }
    Type = source.Type;
    NextV = source.NextV;
    NextMoveCount = source.NextMoveCount;
    NextTurnAngleRadian = source.NextTurnAngleRadian;
    NextTurnTimeS = source.NextTurnTimeS;
    turnTimeCount = source.turnTimeCount;
    direction.Set(source.direction);
    Width = source.Width;
    Height = source.Height;
    // Worked out from this fish's own MaxHealth and table, not taken from the source.
    MaxValue = FishFactory::CalculateMaxValue(MaxHealth, world.TableBlindIndex);
    // Last, once position, heading and size have their new values.
    UpdateBound();
}

} // namespace RozIz::Libs
