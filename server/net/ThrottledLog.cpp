#include "server/net/ThrottledLog.hpp"

#include "platform/log/Log.hpp"

#include <chrono>
#include <utility>

namespace server::net {

ThrottledLog::ThrottledLog(std::string prefix, platform::rudp::Duration interval)
    : prefix_(std::move(prefix)), interval_(interval) {}

bool ThrottledLog::Due(platform::rudp::SteadyTime now) const { return !wrote_ || now - lastLine_ >= interval_; }

void ThrottledLog::Note(platform::rudp::SteadyTime now, const std::string& line) {
    if (held_ == 0 && Due(now)) {
        Write(now, line);
        return;
    }
    ++held_;
    newestHeld_ = line;
    Flush(now);
}

void ThrottledLog::Flush(platform::rudp::SteadyTime now) {
    if (held_ == 0 || !Due(now)) {
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - lastLine_).count();
    Write(now, std::to_string(held_) + " more like this in the last " + std::to_string(seconds) +
                   " s, the newest: " + newestHeld_);
    held_ = 0;
    newestHeld_.clear();
}

void ThrottledLog::Write(platform::rudp::SteadyTime now, const std::string& line) {
    platform::log::Debug(prefix_ + line);
    wrote_ = true;
    lastLine_ = now;
}

} // namespace server::net
