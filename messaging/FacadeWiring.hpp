#pragma once

#include "messaging/NetworkClient.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace RozIz::Libs {

class RozIzClient;

// Where a new facade's transport goes.
struct TransportEndpoint {
    std::string address;
    int port = 0;
    // The five-character key the server checks before it accepts a connection.
    std::string connectionKey;
};

// Makes the transport of a facade; it starts connecting at once. Null means no transport.
using TransportFactory = std::function<std::shared_ptr<NetworkClient>(const TransportEndpoint&)>;

// The handler of every push a facade receives.
using PushDispatcher =
    std::function<void(RozIzClient& client, const std::optional<std::string>& route, const Kestrum::NodeRef& body)>;

// What a facade is made with besides its address. The program installs the real parts once
// at start-up (the reliable-UDP transport, the push dispatcher); tests hand a facade their
// own. A part left empty is absent: no transport (every request is dropped), no push
// dispatcher (pushes are ignored).
struct FacadeWiring {
    static constexpr std::string_view DefaultConnectionKey = "RozIz";

    TransportFactory makeTransport{};
    PushDispatcher dispatchPush{};
    std::string connectionKey{DefaultConnectionKey};

    // The process-wide wiring the plain constructor of RozIzClient uses; main thread only.
    [[nodiscard]] static FacadeWiring& Installed();
};

} // namespace RozIz::Libs
