#pragma once

#include "messaging/NetworkClient.hpp"

#include <string_view>

namespace RozIz::Libs {

// The WebSocket transport: never connected, sends nothing, delivers nothing. The facade makes
// it when asked for the WebSocket variant, which no caller does.
class BcWebSocketClient final : public NetworkClient {
public:
    BcWebSocketClient(std::string_view /*address*/, int /*port*/) {}

    void Dispose() override {}
    void Update() override {}
    void Request(std::string_view, const Kestrum::NodeRef&, ReplyCallback) override {}
    void Notify(std::string_view, const Kestrum::NodeRef&) override {}
};

} // namespace RozIz::Libs
