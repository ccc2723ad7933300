/*
 * Moves whole streams as raw bytes through C stdio, turning read and write failures into
 * exceptions.
 */
#include "app/frame_tool/StandardStreams.hpp"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace frametool {

std::vector<std::uint8_t> ReadStdin() {
    std::vector<std::uint8_t> bytes;
    std::array<std::uint8_t, 65536> chunk{};
    // fread gives 0 both at the end and on an error, so ferror below has to tell them apart.
    while (const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), stdin)) {
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    }
    if (std::ferror(stdin)) {
        throw std::runtime_error("cannot read stdin");
    }
    return bytes;
}

std::string ReadStdinText() {
    const auto bytes = ReadStdin();
    return {bytes.begin(), bytes.end()};
}

void WriteStdout(std::span<const std::uint8_t> bytes) {
    // The flush makes a failure on still buffered bytes show up here, not after the command has
    // returned success.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        throw std::runtime_error("cannot write stdout");
    }
}

} // namespace frametool
