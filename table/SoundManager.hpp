#pragma once

#include "messaging/upward/SoundManager.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Handle.hpp"
#include "platform/engine/InstanceSlot.hpp"
#include "platform/ui/AudioSource.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace RozIz::client {

// The table's sound: a music source and an effects source (the first and second audio source
// of its object), the fifteen effect clips and the two switches, read from the persistent
// manager's stored switches when the table starts (both off without a manager) and set by the
// shell's settings while it runs. One lives in the table scene: the first
// to wake claims `instance` and the messaging layer's SoundManager place; a later one destroys
// its own object. Both places read absent once it is destroyed. Main thread only.
class SoundManager final : public platform::engine::Component, public messaging::upward::SoundManager {
public:
    static inline platform::engine::InstanceSlot<SoundManager> instance;

    // Background music of open tables and of duel tables; one is drawn at random each visit.
    std::vector<std::string> listBgAudio;
    std::vector<std::string> listBgSoloAudio;
    // The effect clips, by what plays them.
    std::string gunSound;
    std::string changeGun;
    std::string coinDrop;
    std::string coinFly;
    std::string playerJoin;
    std::string playerLeft;
    std::string click;
    std::string mermaidDie;
    std::string cathantaiDie;
    std::string bombDie;
    std::string bombExplosion;
    std::string ting;
    std::string vsAnimation;
    std::string soloWin;
    std::string soloLose;

    bool musicEnable = false;

    // Plays the clip once on the effects source, over whatever plays there, while the sound
    // switch is on.
    void Play(std::string_view clip);

    void Gun() override { Play(gunSound); }
    void ChangeGun() { Play(changeGun); }
    void CoinDrop() { Play(coinDrop); }
    void CoinFly() { Play(coinFly); }
    void PlayerJoin() override { Play(playerJoin); }
    void PlayerLeft() override { Play(playerLeft); }
    void Click() override { Play(click); }
    void MermaidDie() override { Play(mermaidDie); }
    void CaThanTaiDie() override { Play(cathantaiDie); }
    void BombDie() override { Play(bombDie); }
    void BombExplosion() { Play(bombExplosion); }
    void Ting() { Play(ting); }
    void VsAnimation() { Play(vsAnimation); }
    void SoloWin() { Play(soloWin); }
    void SoloLose() { Play(soloLose); }

    // Enables (and starts from the beginning of its clip) or disables the music source.
    void ChangeMusic(bool active) override;
    void ChangeSound(bool enable) { soundEnable_ = enable; }
    [[nodiscard]] bool soundEnable() const override { return soundEnable_; }
    void setSoundEnable(bool enable) override { ChangeSound(enable); }

    // The music source's clip; empty before the table starts.
    [[nodiscard]] std::string musicClip() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void GiveUpPlaces();

    platform::engine::Handle<platform::ui::AudioSource> music_;
    platform::engine::Handle<platform::ui::AudioSource> effects_;
    bool soundEnable_ = false;
};

} // namespace RozIz::client
