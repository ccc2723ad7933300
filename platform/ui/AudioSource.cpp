/*
 * Plays an object's sounds through the Ui's audio output and remembers the ids it gets back: one
 * for its own clip, and a list for the one-shots, each with its scale. Volume and mute changes go
 * through those ids to sounds already playing. The output is looked up on every call, and without
 * one the settings are still stored but nothing sounds.
 */
#include "platform/ui/AudioSource.hpp"

#include "platform/ui/Ui.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

// The play ids are left out: with them the copy could stop or change the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      clip_(other.clip_),
      volume_(other.volume_),
      loop_(other.loop_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_) {}

void AudioSource::SetVolume(float volume) {
    // std::clamp would let NaN through, so what isn't finite becomes silence.
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (AudioOutput* output = Output()) {
        output->SetVolume(playing_, Heard(1.0f));
        for (const OneShot& shot : oneShots_) {
            // Each one-shot keeps its own scale: volume 0.5 with scale 0.4 is heard at 0.2.
            output->SetVolume(shot.id, Heard(shot.scale));
        }
    }
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Sends the new loudness out again; volume_ itself doesn't change, so unmuting brings it back.
    SetVolume(volume_);
}

void AudioSource::Play() {
    AudioOutput* output = Output();
    if (output == nullptr || !isActiveAndEnabled() || clip_.empty()) {
        return;
    }
    output->Stop(playing_);
    playing_ = output->Play(clip_, {Heard(1.0f), loop_});
}

void AudioSource::Stop() {
    if (AudioOutput* output = Output()) {
        output->Stop(playing_);
        for (const OneShot& shot : oneShots_) {
            output->Stop(shot.id);
        }
    }
    playing_ = {};
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
    AudioOutput* output = Output();
    if (output == nullptr || !isActiveAndEnabled() || clip.empty()) {
        return;
    }
    // Ended one-shots are dropped here, or the list would grow with each one played.
    std::erase_if(oneShots_, [output](const OneShot& shot) { return !output->IsPlaying(shot.id); });
    const float scale = std::isfinite(volumeScale) ? std::clamp(volumeScale, 0.0f, 1.0f) : 0.0f;
    const PlayId id = output->Play(clip, {Heard(scale), false});
    if (!id.empty()) {
        oneShots_.push_back({id, scale});
    }
}

bool AudioSource::isPlaying() const {
    const AudioOutput* output = Output();
    return output != nullptr && output->IsPlaying(playing_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }

AudioOutput* AudioSource::Output() const {
    Ui* ui = Ui::Of(engine());
    return ui != nullptr ? &ui->audio() : nullptr;
}

} // namespace platform::ui
