#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The program's debug log: free text lines, never a password, key or request body of an
// account route. One sink for the process; tests redirect it to read what was written.
// Safe to call from any thread.
namespace platform::log {

using Sink = std::function<void(std::string_view line)>;

void Debug(std::string_view line);

// Replaces the sink; an empty sink restores the default (standard error). Returns the old one.
Sink SetSink(Sink sink);

// Collects every line written while it lives, then restores the previous sink.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    [[nodiscard]] std::vector<std::string> Lines() const;
    [[nodiscard]] bool Contains(std::string_view fragment) const;

private:
    struct State;
    std::shared_ptr<State> state_;
    Sink previous_;
};

} // namespace platform::log
