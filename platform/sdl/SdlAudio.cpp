/*
 * Loads WAV data into named clips and plays them on SDL_mixer's channels. Each playing takes a
 * fresh serial, kept both in its channel's entry and in the handle given out. Later calls on a
 * handle compare the two, so a handle whose channel has been reused does nothing. Without a device
 * the object still exists, but its clip and channel tables stay empty.
 */
#include "platform/sdl/SdlAudio.hpp"

#include "platform/log/Log.hpp"
#include "platform/sdl/WavFile.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <system_error>

namespace platform::sdl {

// Failure to start the subsystem or open the mixer is logged, not returned: the caller gets an
// object either way and can ask Ready().
std::unique_ptr<SdlAudio> SdlAudio::Open() {
    auto audio = std::make_unique<SdlSubsystem>(SDL_INIT_AUDIO);
    bool open = audio->Ready();
    if (open && Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        open = false;
    }
    if (!open) {
        log::Debug(std::string("sdl: no audio device, playing nothing: ") + SDL_GetError());
    }
    return std::unique_ptr<SdlAudio>(new SdlAudio(std::move(audio), open));
}

SdlAudio::SdlAudio(std::unique_ptr<SdlSubsystem> audio, bool open) : audio_(std::move(audio)), open_(open) {
    if (open_) {
        // Sized by what SDL_mixer reports it allocated, so every index below channels_.size() is a
        // channel it has.
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(Channels)));
    }
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        // Members are destroyed only after this body, which would release the clips after the
        // mixer had closed, so they are cleared here. The halt comes first because a playing
        // channel still reads its clip.
        clips_.clear();
        Mix_CloseAudio();
    }
}

bool SdlAudio::AddClip(const std::string& name, const PcmClip& clip) {
    if (!open_) {
        return false;
    }
    const std::string wav = EncodeWav(clip);
    // The final 1 makes SDL_mixer close the stream, even when loading fails. The stream only
    // points into wav, which therefore has to live until the call returns; the chunk holds its own
    // samples.
    ChunkPointer chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1));
    if (!chunk) {
        log::Debug("sdl: clip " + name + " refused: " + Mix_GetError());
        return false;
    }
    clips_.insert_or_assign(name, std::move(chunk));
    return true;
}

std::vector<std::string> SdlAudio::LoadFolder(const std::filesystem::path& folder) {
    std::vector<std::string> errors;
    std::error_code error;
    // The error_code forms do not throw: failing to open or advance the walk ends the loop, and
    // the folder gets one line after it.
    for (std::filesystem::directory_iterator walk(folder, error), end; !error && walk != end; walk.increment(error)) {
        const std::filesystem::path& path = walk->path();
        if (path.extension() != ".wav" || !walk->is_regular_file(error)) {
            continue;
        }
        if (walk->file_size(error) > MaxFileBytes) {
            errors.push_back(path.string() + ": larger than " + std::to_string(MaxFileBytes) + " bytes");
            continue;
        }
        // Without a device nothing is decoded, and each .wav file that gets this far adds a line
        // saying so.
        ChunkPointer chunk(open_ ? Mix_LoadWAV(path.c_str()) : nullptr);
        if (!chunk) {
            errors.push_back(path.string() + ": " + (open_ ? Mix_GetError() : "no audio device"));
            continue;
        }
        clips_.insert_or_assign(path.stem().string(), std::move(chunk));
    }
    if (error) {
        errors.push_back(folder.string() + ": " + error.message());
    }
    return errors;
}

bool SdlAudio::HasClip(std::string_view name) const { return clips_.contains(std::string(name)); }

PlayHandle SdlAudio::Play(std::string_view name, const PlayOptions& options) {
    const auto found = clips_.find(std::string(name));
    if (!open_ || found == clips_.end()) {
        return {};
    }
    // Channel -1 asks for the first free one, and the call returns -1 when all are busy. The last
    // argument counts repeats: -1 loops without end, 0 plays once.
    const int channel = Mix_PlayChannel(-1, found->second.get(), options.loop ? -1 : 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= channels_.size()) {
        return {};
    }
    Channel& state = channels_[static_cast<std::size_t>(channel)];
    // The new serial makes handles from the channel's earlier playings stale. A volume that is not
    // finite plays as silence.
    state = {nextSerial_++, std::isfinite(options.volume) ? std::clamp(options.volume, 0.0f, 1.0f) : 0.0f};
    // SDL_mixer keeps a channel's volume from one playing to the next, so it is set each time;
    // this also keeps a sound started while muted silent.
    ApplyVolume(channel);
    return {channel, state.serial};
}

// Serials start at 1 and stopping writes 0, so no handle from Play matches a stopped channel. A
// playing that ends by itself keeps its serial until the channel is reused, which is why IsPlaying
// also asks the mixer.
bool SdlAudio::Current(PlayHandle handle) const {
    return open_ && handle.channel >= 0 && static_cast<std::size_t>(handle.channel) < channels_.size() &&
           channels_[static_cast<std::size_t>(handle.channel)].serial == handle.serial;
}

void SdlAudio::Stop(PlayHandle handle) {
    if (Current(handle)) {
        Mix_HaltChannel(handle.channel);
        channels_[static_cast<std::size_t>(handle.channel)].serial = 0;
    }
}

void SdlAudio::StopAll() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (Channel& channel : channels_) {
        channel.serial = 0;
    }
}

void SdlAudio::SetVolume(PlayHandle handle, float volume) {
    if (Current(handle)) {
        // Stored even while muted, so that unmuting brings back the latest volume.
        channels_[static_cast<std::size_t>(handle.channel)].volume =
            std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
        ApplyVolume(handle.channel);
    }
}

bool SdlAudio::IsPlaying(PlayHandle handle) const { return Current(handle) && Mix_Playing(handle.channel) != 0; }

void SdlAudio::SetMuted(bool muted) {
    muted_ = muted;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel) {
        ApplyVolume(static_cast<int>(channel));
    }
}

void SdlAudio::ApplyVolume(int channel) const {
    const float volume = muted_ ? 0.0f : channels_[static_cast<std::size_t>(channel)].volume;
    // Scales 0..1 to the mixer's whole steps up to 128: 0.5 gives 64.
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

} // namespace platform::sdl
