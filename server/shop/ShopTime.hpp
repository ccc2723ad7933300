#pragma once

#include <cstdint>
#include <string>

namespace server::shop {

// The times of the shop's histories as the client reads them: "yyyy-MM-dd HH:mm:ss" on the
// server's local clock. The recharge history parses that form as a date; the exchange
// history shows it as it is.
class ShopTime final {
public:
    ShopTime() = delete;

    // A Unix time in milliseconds as text; "" when the system cannot convert it.
    [[nodiscard]] static std::string Text(std::int64_t unixMs);
    // The system clock, Unix milliseconds.
    [[nodiscard]] static std::int64_t NowMs();
};

} // namespace server::shop
