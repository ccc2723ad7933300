#pragma once

#include <cstdint>
#include <optional>

namespace server::tables {

// Spaces one player's shots: up to `burst` back to back, then one per spacing. A table's
// bullets are shared by its seats, so one player firing faster than any client does must not
// empty the pool for the others. A clock set back does not lock a player out.
class ShotPacer {
public:
    explicit ShotPacer(std::int32_t burst) : burst_(burst < 1 ? 1 : burst) {}

    // Whether a shot at nowMs (Unix ms) may go, counting it when so. A spacing of 0 or less
    // lets every shot go.
    [[nodiscard]] bool TryTake(std::int64_t nowMs, std::int64_t spacingMs);

private:
    std::int32_t burst_;
    // When the next shot would be due if every allowed shot had been spaced (empty before the
    // first).
    std::optional<std::int64_t> dueMs_;
};

} // namespace server::tables
