// rudp-tool: checks a reliable-UDP link. "server" echoes, "client" sends and verifies.

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/CommandLine.hpp"
#include "app/rudp_tool/EchoClient.hpp"
#include "app/rudp_tool/EchoServer.hpp"

namespace {

using app::commandline::ParseNumber;

// Kept apart from 1, which the server and client runs return when they fail.
constexpr int UsageError = 2;

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: rudp-tool server PORT KEY [--seconds S]\n"
                 "       rudp-tool client HOST PORT KEY N SIZE [--seconds S]\n");
}

// Takes "--seconds S" off the end of args; false when it is malformed.
bool TakeSeconds(std::vector<std::string_view>& args, std::chrono::seconds& seconds) {
    // A missing option is no error: true is returned and seconds keeps the caller's value. Only
    // the last two words are looked at, so "--seconds" elsewhere stays in args and counts as an
    // ordinary argument.
    if (args.size() < 2 || args[args.size() - 2] != "--seconds") return true;
    // From one second to one day; a value that does not parse leaves both args and seconds
    // untouched.
    const auto value = ParseNumber<int>(args.back(), 1, 24 * 3600);
    if (!value) return false;
    seconds = std::chrono::seconds(*value);
    args.resize(args.size() - 2);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    std::chrono::seconds seconds{30};
    if (args.empty() || !TakeSeconds(args, seconds)) {
        PrintUsage();
        return UsageError;
    }
    // The words are counted after TakeSeconds has removed its pair: "server 0 k --seconds 5" has
    // five words, of which three remain.
    if (args[0] == "server" && args.size() == 3) {
        // Port 0 picks a free one; the first line printed tells which.
        const auto port = ParseNumber<unsigned>(args[1], 0, 65535);
        if (!port) {
            PrintUsage();
            return UsageError;
        }
        return rudptool::RunEchoServer(static_cast<std::uint16_t>(*port), std::string(args[2]), seconds);
    }
    if (args[0] == "client" && args.size() == 6) {
        // A client must name a real port, so 0 is refused here although the server takes it. The
        // upper limit lets the later cast to 16 bits keep the value.
        const auto port = ParseNumber<unsigned>(args[2], 1, 65535);
        const auto count = ParseNumber<std::int32_t>(args[4], 0, 10'000'000);
        // The lower limit is the 4-byte index at the head of each test message; the upper one is
        // 64 MiB.
        const auto size = ParseNumber<std::size_t>(args[5], 4, 64 * 1024 * 1024);
        if (!port || !count || !size) {
            PrintUsage();
            return UsageError;
        }
        return rudptool::RunEchoClient(
            {std::string(args[1]), static_cast<std::uint16_t>(*port), std::string(args[3]), *count, *size, seconds});
    }
    PrintUsage();
    return UsageError;
}
