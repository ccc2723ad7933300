#include "platform/sdl/SdlAudioOutput.hpp"

namespace platform::sdl {
namespace {

// The channel in the low bits of an id, its playing's serial (from 1) above them.
constexpr int ChannelBits = 8;
constexpr std::uint64_t ChannelMask = (std::uint64_t{1} << ChannelBits) - 1;
static_assert(SdlAudio::Channels <= static_cast<int>(ChannelMask));

} // namespace

ui::PlayId SdlAudioOutput::Play(std::string_view clip, const ui::PlayOptions& options) {
    const PlayHandle handle = audio_.Play(clip, {.volume = options.volume, .loop = options.loop});
    if (handle.Empty()) {
        return {};
    }
    return {(handle.serial << ChannelBits) | static_cast<std::uint64_t>(handle.channel)};
}

PlayHandle SdlAudioOutput::HandleOf(ui::PlayId play) {
    if (play.empty()) {
        return {};
    }
    return {.channel = static_cast<int>(play.value & ChannelMask), .serial = play.value >> ChannelBits};
}

} // namespace platform::sdl
