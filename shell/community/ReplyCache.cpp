/*
 * Keeps one reply with its arrival time; has_ alone says whether there is one, whatever the reply
 * holds.
 */
#include "shell/community/ReplyCache.hpp"

#include "shell/session/LocalTime.hpp"

#include <utility>

namespace shell::community {

void ReplyCache::Store(Kestrum::NodeRef reply) {
    reply_ = std::move(reply);
    storedAtMs_ = shell::session::LocalTime::NowUnixMs();
    has_ = true;
}

void ReplyCache::Clear() {
    reply_ = Kestrum::NodeRef();
    storedAtMs_ = 0;
    has_ = false;
}

bool ReplyCache::FreshFor(std::chrono::milliseconds limit) const {
    if (!has_) {
        return false;
    }
    // For a limit of 60000, an age of 59999 is fresh and 60000 is old.
    const std::int64_t age = shell::session::LocalTime::NowUnixMs() - storedAtMs_;
    return age >= 0 && age < limit.count();
}

} // namespace shell::community
