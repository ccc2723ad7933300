#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace roziz {

// A scripted visit to the table in the window: where its pictures go and how long it shoots.
struct DemoRequest {
    static constexpr double DefaultShootSeconds = 15.0;

    std::filesystem::path folder;
    double shootSeconds = DefaultShootSeconds;
};

// What the visit came to, as the table bot reports it: shots the server took, kills and
// winnings, the balance the quit reply gave and the one a fresh sign-in read back.
struct DemoResult {
    int shots = 0;
    int kills = 0;
    std::int64_t won = 0;
    std::int64_t balance = 0;
    std::int64_t server = 0;
};

// How a demo run ended: its result, or why it stopped short.
struct DemoOutcome {
    std::optional<DemoResult> result;
    std::string failure;
};

// The line the demo ends with: "shots S kills K won W balance C server V".
[[nodiscard]] std::string ResultLine(const DemoResult& result);

} // namespace roziz
