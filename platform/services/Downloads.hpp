#pragma once

#include "platform/engine/AsyncOp.hpp"

#include <cstddef>
#include <string>

namespace platform::services {

// Web GETs that end later: the handle reports progress 0..1 while the answer arrives (when
// its length is known), then the body's bytes (a text answer is its UTF-8 bytes as sent) or
// an error text for a person. Main thread only; the handle may be awaited by a routine.
class Downloads {
public:
    static constexpr std::size_t DefaultMaxBytes = 32 * 1024 * 1024;

    Downloads() = default;
    Downloads(const Downloads&) = delete;
    Downloads& operator=(const Downloads&) = delete;
    virtual ~Downloads() = default;

    // Starts a GET of an http or https address; any other address fails (on the next Update).
    // An answer larger than maxBytes fails as "too large"; a status outside 2xx as "HTTP <n>".
    [[nodiscard]] engine::AsyncHandle<std::string> Get(const std::string& url, std::size_t maxBytes = DefaultMaxBytes) {
        return Start(url, maxBytes);
    }

    // Moves every download on without blocking; the frame loop calls it once per frame.
    virtual void Update() = 0;

private:
    [[nodiscard]] virtual engine::AsyncHandle<std::string> Start(const std::string& url, std::size_t maxBytes) = 0;
};

} // namespace platform::services
