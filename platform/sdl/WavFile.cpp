/*
 * Builds a WAV file in memory: a 44-byte header, then the samples, with all numbers written low
 * byte first by PutLittle.
 */
#include "platform/sdl/WavFile.hpp"

#include <cstdint>

namespace platform::sdl {
namespace {

// 44100 is 0xAC44, so four bytes come out as 44 AC 00 00.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

std::string EncodeWav(const PcmClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // This size leaves out the first 8 bytes, the tag and the size itself: 44 - 8 = 36.
    PutLittle(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4); // format chunk size
    PutLittle(out, 1, 2);  // PCM
    PutLittle(out, 1, 2);  // mono
    PutLittle(out, rate, 4);
    PutLittle(out, rate * 2, 4); // bytes per second
    PutLittle(out, 2, 2);        // bytes per frame
    PutLittle(out, 16, 2);       // bits per sample
    out += "data";
    PutLittle(out, dataBytes, 4);
    for (const std::int16_t sample : clip.samples) {
        PutLittle(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

} // namespace platform::sdl
