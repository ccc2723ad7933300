#pragma once

#include <cstdint>
#include <string_view>

namespace platform::ui {

// One playing of a clip. It goes stale when the playing ends; a stale id stops, changes and
// reports nothing. Zero is no playing.
struct PlayId {
    std::uint64_t value = 0;
    [[nodiscard]] bool empty() const { return value == 0; }
    friend bool operator==(PlayId, PlayId) = default;
};

struct PlayOptions {
    // 0..1
    float volume = 1.0f;
    // Until stopped.
    bool loop = false;
};

// Sound out: clips by name, each play its own voice so sounds mix. The SDL backend plays them
// through the sound device; RecordingAudio (headless) only writes down what it was asked.
// Main thread only.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    [[nodiscard]] virtual bool HasClip(std::string_view clip) const = 0;
    // An empty id when the clip is unknown or nothing can play.
    virtual PlayId Play(std::string_view clip, const PlayOptions& options) = 0;
    virtual void Stop(PlayId play) = 0;
    virtual void SetVolume(PlayId play, float volume) = 0;
    [[nodiscard]] virtual bool IsPlaying(PlayId play) const = 0;
};

} // namespace platform::ui
