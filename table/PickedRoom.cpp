#include "table/PickedRoom.hpp"

#include "shell/session/CPlayer.hpp"

namespace table {

int PickedRoom() { return RozIz::client::CPlayer::tableIndex; }

} // namespace table
