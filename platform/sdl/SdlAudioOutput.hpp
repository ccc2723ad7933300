#pragma once

#include "platform/sdl/SdlAudio.hpp"
#include "platform/ui/AudioOutput.hpp"

namespace platform::sdl {

// The UI's sound out through SdlAudio: clips by the names SdlAudio holds, each play on a
// channel of its own. A play id names its channel and that channel's playing, so an id whose
// playing ended (or was never made here) reaches nothing. The audio must outlive this. Main
// thread only.
class SdlAudioOutput final : public ui::AudioOutput {
public:
    explicit SdlAudioOutput(SdlAudio& audio) : audio_(audio) {}

    [[nodiscard]] bool HasClip(std::string_view clip) const override { return audio_.HasClip(clip); }
    ui::PlayId Play(std::string_view clip, const ui::PlayOptions& options) override;
    void Stop(ui::PlayId play) override { audio_.Stop(HandleOf(play)); }
    void SetVolume(ui::PlayId play, float volume) override { audio_.SetVolume(HandleOf(play), volume); }
    [[nodiscard]] bool IsPlaying(ui::PlayId play) const override { return audio_.IsPlaying(HandleOf(play)); }

private:
    [[nodiscard]] static PlayHandle HandleOf(ui::PlayId play);

    SdlAudio& audio_;
};

} // namespace platform::sdl
