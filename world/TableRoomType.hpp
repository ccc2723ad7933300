#pragma once

#include <cstdint>

namespace RozIz::Libs {

// The kind of room a table world serves. The values are the session's room types, so the
// table client converts with a cast; the world itself only tells the duel apart.
enum class TableRoomType : std::int32_t { Lobby = 0, Freedom = 1, Solo = 2 };

} // namespace RozIz::Libs
