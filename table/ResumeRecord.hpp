#pragma once

namespace RozIz::client {
class GM;
}

namespace table {

// The stored settings a table writes so a later visit (or a duel's resume) can find its table
// again, through the manager's setters (each also keeps the value in the manager).
//   joined: "PrevTable" the table id, "PrevPort" the port (also the manager's remembered
//           port), "PrevRoom" 1 in a duel room else 0, "PrevScene" "RozIz", "PrevTableIndex"
//           the table's stake index; in that order.
//   left:   "PrevPort" 0 (which also clears CPlayer::port), "PrevTable" 0, "PrevScene" "",
//           "PrevAutoShoot" 0, "PrevRoom" 1 in a duel room else 0, "PrevTableIndex" 1; in
//           that order, whatever the quit reply said.
void WriteJoinedTable(RozIz::client::GM& gm, int tableId, int port, bool solo, int tableIndex);
void WriteLeftTable(RozIz::client::GM& gm, bool solo);

} // namespace table
