#pragma once

namespace table {

// The fish room (1 to 3) picked in the lobby before the table scene loads, as the persistent
// manager keeps it (GM::TableIndex); it chooses the table's guns and sea. 0 without a manager.
[[nodiscard]] int PickedRoom();

} // namespace table
