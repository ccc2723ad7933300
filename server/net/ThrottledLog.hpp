#pragma once

#include "platform/rudp/Clock.hpp"

#include <cstdint>
#include <string>

namespace server::net {

// Log lines of a kind a client can cause at will (undecodable frames, refused messages), held
// to one line per interval: the first of a quiet spell goes out at once, the ones after it are
// counted and summed up in one line once the interval has passed, with the newest of them.
// Main loop thread only.
class ThrottledLog {
public:
    // prefix starts every line ("lobby: ").
    ThrottledLog(std::string prefix, platform::rudp::Duration interval);

    // One more line of the kind; written now when the interval since the last line has passed.
    void Note(platform::rudp::SteadyTime now, const std::string& line);
    // Writes the summary of the lines held back, once the interval has passed.
    void Flush(platform::rudp::SteadyTime now);

private:
    [[nodiscard]] bool Due(platform::rudp::SteadyTime now) const;
    void Write(platform::rudp::SteadyTime now, const std::string& line);

    std::string prefix_;
    platform::rudp::Duration interval_;
    bool wrote_ = false;
    platform::rudp::SteadyTime lastLine_{};
    std::uint64_t held_ = 0;
    std::string newestHeld_;
};

} // namespace server::net
