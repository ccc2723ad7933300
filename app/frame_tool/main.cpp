// frame-tool: reads and writes the messages of the game protocol, for engineers looking at
// captured traffic. Every command reads stdin and writes stdout; a failure prints its
// error on stderr and exits 1; a missing or unknown command prints the usage and exits 2.
#include "app/frame_tool/Commands.hpp"

#include <exception>
#include <iostream>
#include <string_view>

namespace {

struct Command {
    std::string_view name;
    int (*run)();
    std::string_view help;
};

constexpr Command Commands[] = {
    {"parse", frametool::Parse, "JSON text -> compact JSON text"},
    {"encode", frametool::Encode, "JSON text -> one QuickLZ frame (binary)"},
    {"decode", frametool::Decode, "one QuickLZ frame -> compact JSON text"},
    {"qlz-compress", frametool::QlzCompress, "raw bytes -> one QuickLZ block (level 1)"},
    {"qlz-decompress", frametool::QlzDecompress, "one QuickLZ block (level 1 or 3) -> raw bytes"},
};

void PrintUsage() {
    std::cerr << "usage: frame-tool COMMAND < input > output\n";
    for (const Command& command : Commands) {
        std::cerr << "  " << command.name << std::string(16 - command.name.size(), ' ') << command.help << '\n';
    }
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::string_view name = argc > 1 ? argv[1] : "";
    for (const Command& command : Commands) {
        if (command.name == name) {
            try {
                return command.run();
            } catch (const std::exception& e) {
                std::cerr << e.what() << '\n';
                return 1;
            }
        }
    }
    PrintUsage();
    return 2;
}
