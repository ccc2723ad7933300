#pragma once

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

// One ordered record of calls across every fake of a test, so a test can check the order of
// effects that land on different objects: "ActivePlayer(2,5000,true)".
class CallLog {
public:
    template <class... Args>
    void Record(std::string_view name, const Args&... args) {
        std::ostringstream line;
        line << name << '(';
        bool first = true;
        ((line << (first ? "" : ",") << Printable(args), first = false), ...);
        line << ')';
        calls_.push_back(line.str());
    }

    [[nodiscard]] const std::vector<std::string>& Calls() const { return calls_; }
    [[nodiscard]] bool Contains(std::string_view call) const;
    [[nodiscard]] std::size_t Count(std::string_view call) const;
    void Clear() { calls_.clear(); }

private:
    template <class T>
    static const T& Printable(const T& value) {
        return value;
    }
    static const char* Printable(bool value) { return value ? "true" : "false"; }
    static int Printable(std::uint8_t value) { return value; }

    std::vector<std::string> calls_;
};

} // namespace testkit
