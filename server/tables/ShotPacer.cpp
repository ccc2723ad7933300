#include "server/tables/ShotPacer.hpp"

namespace server::tables {

bool ShotPacer::TryTake(std::int64_t nowMs, std::int64_t spacingMs) {
    if (spacingMs <= 0) {
        return true;
    }
    const std::int64_t window = spacingMs * burst_;
    // The first shot, an idle spell, or a clock set back further than any burst can reach.
    if (!dueMs_ || *dueMs_ < nowMs || *dueMs_ - nowMs > window) {
        dueMs_ = nowMs;
    }
    if (*dueMs_ - nowMs > window - spacingMs) {
        return false;
    }
    *dueMs_ += spacingMs;
    return true;
}

} // namespace server::tables
