/*
 * Advances an object in a straight line, assigning Pos in place.
 */
#include "world/MovingObject.hpp"

namespace RozIz::Libs {

void MovingObject::Move(float delta) {
    Pos.X = Pos.X + V.X * delta;
    Pos.Y = Pos.Y + V.Y * delta;
}

} // namespace RozIz::Libs
