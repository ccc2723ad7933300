#pragma once

namespace RozIz::Libs {
class RozIzClient;
}

namespace table {

// The game-server client the table talks through: the persistent manager's (GM), or null
// when there is no manager or it has no client yet. Never held: the manager replaces its
// client when the table moves to another port. Main thread only.
[[nodiscard]] RozIz::Libs::RozIzClient* TableClient();

} // namespace table
