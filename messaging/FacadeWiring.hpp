#pragma once

#include "messaging/NetworkClient.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace RozIz::Libs {

// Where a new facade's transport goes.
struct TransportEndpoint {
    std::string address;
    int port = 0;
    // The five-character key the server checks before it accepts a connection.
    std::string connectionKey;
};

// Makes the transport of a facade; it starts connecting at once. Null means no transport.
using TransportFactory = std::function<std::shared_ptr<NetworkClient>(const TransportEndpoint&)>;

// What a facade is made with besides its address. The program installs the real transport
// once at start-up; tests hand a facade their own. No transport factory means no transport:
// every request is dropped.
struct FacadeWiring {
    static constexpr std::string_view DefaultConnectionKey = "RozIz";

    TransportFactory makeTransport{};
    std::string connectionKey{DefaultConnectionKey};

    // The process-wide wiring the plain constructor of RozIzClient uses; main thread only.
    [[nodiscard]] static FacadeWiring& Installed();
};

} // namespace RozIz::Libs
