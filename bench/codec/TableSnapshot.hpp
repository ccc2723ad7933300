#pragma once

// Realistic messages for the codec benchmark: a table's full world snapshot and small
// request envelopes, with the keys and value kinds the world and the transport write.
#include "messaging/json/JSON.hpp"

namespace codecbench {

// 100 fish of 25 keys, 50 bullets, 4 seated players and the world's own fields.
[[nodiscard]] Kestrum::NodeRef TableSnapshot();
// {"data":{...shot...},"route":"shoot","msgId":0}, the table's most frequent message.
[[nodiscard]] Kestrum::NodeRef ShootEnvelope();
// {"data":{"msg":"vui!"},"route":"chat","msgId":12}: 40 bytes in binary form, the size of
// most requests.
[[nodiscard]] Kestrum::NodeRef ChatEnvelope();

} // namespace codecbench
