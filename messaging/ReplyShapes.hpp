#pragma once

#include "messaging/NetworkClient.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace RozIz::Libs {

// What the callers of the facade's requests get. Every request takes its callback last; an
// empty callback sends the request and ignores the reply.
using NodeCallback = std::function<void(const Kestrum::NodeRef& node)>;
using IntCallback = std::function<void(std::int32_t value)>;
using Callback = std::function<void()>;

// The reply body (the reply's "data" object) as it came.
[[nodiscard]] NetworkClient::ReplyCallback WholeReply(NodeCallback cb);
// The reply body's "data" member; a placeholder equal to null when it is missing.
[[nodiscard]] NetworkClient::ReplyCallback DataReply(NodeCallback cb);
// The reply body's "data" member as an array: a new empty one (also added to the body) when
// it is missing, and a new empty one, not added, when it holds an object or a scalar.
[[nodiscard]] NetworkClient::ReplyCallback DataArrayReply(NodeCallback cb);
// One member of the reply body read as an int; 0 when missing.
[[nodiscard]] NetworkClient::ReplyCallback IntReply(std::string key, IntCallback cb);
// Nothing: the reply only says that the request was handled.
[[nodiscard]] NetworkClient::ReplyCallback NoArgReply(Callback cb);

} // namespace RozIz::Libs
