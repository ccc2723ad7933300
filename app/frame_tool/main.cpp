// frame-tool: reads and writes the messages of the game protocol, for engineers looking at
// captured traffic. Every command reads stdin and writes stdout; a failure prints its
// error on stderr and exits 1.
#include "messaging/json/JSON.hpp"

#include <cstdio>
#include <exception>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view Usage = "usage: frame-tool parse    JSON text on stdin -> compact JSON text on stdout\n";

[[nodiscard]] std::string ReadAll(std::istream& in) {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int Parse() {
    const std::string text = ReadAll(std::cin);
    std::cout << Kestrum::JSON::Parse(text).ToString() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::string_view command = argc > 1 ? argv[1] : "";
    try {
        if (command == "parse") {
            return Parse();
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    std::cerr << Usage;
    return 2;
}
