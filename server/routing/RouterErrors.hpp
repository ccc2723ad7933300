#pragma once

#include <cstdint>

// The "err" codes the router answers itself, before any service sees the request. They stay
// clear of the account routes' codes that the client turns into special texts.
namespace server::routing::errors {

static constexpr std::int32_t NotSignedIn = 401;  // the route needs a signed-in connection
static constexpr std::int32_t Internal = 500;     // the handler failed; nothing was changed by the router
static constexpr std::int32_t UnknownRoute = 501; // no request of that name (or none at all)

} // namespace server::routing::errors
