#pragma once

namespace table {

// The fish room (1 to 3) picked in the lobby before the table scene loads, which chooses the
// table's guns and sea. On a normal table it is also the table's stake index, which stands for
// it while the lobby's pick is not recorded on its own (CPlayer::tableIndex).
[[nodiscard]] int PickedRoom();

} // namespace table
