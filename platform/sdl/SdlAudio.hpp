#pragma once

#include "platform/sdl/SdlHandles.hpp"
#include "platform/sdl/SdlSubsystem.hpp"
#include "platform/sdl/SoundSynth.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::sdl {

// One playing of a clip. It goes stale when the playing ends: a stale handle stops, fades
// and reports nothing, even once its channel plays something else.
struct PlayHandle {
    int channel = -1;
    std::uint64_t serial = 0;
    [[nodiscard]] bool Empty() const { return channel < 0; }
};

struct PlayOptions {
    float volume = 1.0f; // 0..1
    bool loop = false;   // until stopped
};

// Clips by name played through SDL_mixer on a fixed set of channels, so several sounds mix.
// A one-shot is a Play whose handle is dropped. Muting silences every channel but lets the
// sounds run on, as a muted source does. Without an audio device the object still works and
// plays nothing. Main thread only (SDL_mixer's own thread only mixes).
class SdlAudio {
public:
    static constexpr int Channels = 32;
    static constexpr std::uintmax_t MaxFileBytes = 32u * 1024u * 1024u;

    // Opens the default output device (SDL_AUDIODRIVER may choose another, "dummy" in tests).
    [[nodiscard]] static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when there was no device: then nothing loads and nothing plays.
    [[nodiscard]] bool Ready() const { return open_; }

    // Adds or replaces the clip of that name; false when it cannot be loaded.
    bool AddClip(const std::string& name, const PcmClip& clip);
    // Every *.wav file in the folder (not its subfolders) as a clip named by the file name
    // without ".wav", replacing a clip of that name. Returns one line per file not loaded.
    std::vector<std::string> LoadFolder(const std::filesystem::path& folder);
    [[nodiscard]] bool HasClip(std::string_view name) const;

    // An empty handle when the clip is unknown, every channel is busy or there is no device.
    PlayHandle Play(std::string_view name, const PlayOptions& options = {});
    void Stop(PlayHandle handle);
    void StopAll();
    void SetVolume(PlayHandle handle, float volume);
    [[nodiscard]] bool IsPlaying(PlayHandle handle) const;
    void SetMuted(bool muted);
    [[nodiscard]] bool Muted() const { return muted_; }

private:
    struct Channel {
        std::uint64_t serial = 0;
        float volume = 1.0f;
    };

    SdlAudio(std::unique_ptr<SdlSubsystem> audio, bool open);
    [[nodiscard]] bool Current(PlayHandle handle) const;
    void ApplyVolume(int channel) const;

    std::unique_ptr<SdlSubsystem> audio_;
    bool open_;
    bool muted_ = false;
    std::uint64_t nextSerial_ = 1;
    std::vector<Channel> channels_;
    std::unordered_map<std::string, ChunkPointer> clips_;
};

} // namespace platform::sdl
