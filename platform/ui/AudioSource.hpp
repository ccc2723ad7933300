#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/AudioOutput.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// A sound player on an object, through the Ui's audio output: one clip of its own that Play
// starts from its beginning (stopping the last play of it), and one-shots of any clip that mix
// over it. Volume (0..1) and mute apply to what plays now and later; a muted source keeps
// playing silently. isPlaying is about its own clip. A disabled source plays nothing; disabling
// or destroying it stops its sounds. With playOnAwake it plays its clip whenever it is enabled.
// Main thread only.
class AudioSource : public engine::Component {
public:
    [[nodiscard]] const std::string& clip() const { return clip_; }
    void SetClip(std::string_view clip) { clip_.assign(clip); }
    [[nodiscard]] float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    [[nodiscard]] bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    [[nodiscard]] bool mute() const { return mute_; }
    void SetMute(bool mute);
    [[nodiscard]] bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop();
    void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);
    [[nodiscard]] bool isPlaying() const;

    AudioSource() = default;
    // A copy plays nothing yet.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] AudioOutput* Output() const;
    [[nodiscard]] float Heard(float scale) const { return mute_ ? 0.0f : volume_ * scale; }

    std::string clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    PlayId playing_;
    struct OneShot {
        PlayId id;
        float scale = 1.0f;
    };
    std::vector<OneShot> oneShots_;
};

} // namespace platform::ui
