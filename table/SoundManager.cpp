/*
 * Plays the table's background tune and its one-shot effects through two audio sources on the same
 * object. Awake claims the manager's places and takes the sources, Start reads the stored switches
 * and picks a tune, and Play and ChangeMusic then work on those sources.
 */
#include "table/SoundManager.hpp"

#include "messaging/upward/Instance.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Objects.hpp"
#include "platform/log/Log.hpp"
#include "shell/core/GM.hpp"
#include "shell/session/CPlayer.hpp"

namespace RozIz::client {
namespace {

using Upward = messaging::upward::Instance<messaging::upward::SoundManager>;

} // namespace

void SoundManager::Awake() {
    // Both places are needed to count as first; Register is not tried when the instance claim
    // fails.
    const bool first = instance.ClaimFirst(*this) && Upward::Register(Shared<messaging::upward::SoundManager>());
    // The sources are taken either way, as the table's other parts may hold this one still.
    const auto sources = gameObject().GetAll<platform::ui::AudioSource>();
    // Order on the object decides the roles: the first source plays music, the second effects.
    if (sources.size() >= 2) {
        music_ = platform::engine::Handle<platform::ui::AudioSource>(*sources[0]);
        effects_ = platform::engine::Handle<platform::ui::AudioSource>(*sources[1]);
    } else {
        platform::log::Debug("SoundManager: expected a music and an effects source on \"" + gameObject().name() + "\"");
    }
    if (!first) {
        // The instance claim may have succeeded and only Register failed, so the place is given
        // back before the object goes.
        instance.Release(*this);
        platform::engine::Destroy(gameObject());
    }
}

void SoundManager::Start() {
    if (auto* gm = GM::instance.Get()) {
        musicEnable = gm->GetMusicEnable();
        soundEnable_ = gm->GetSoundEnable();
    }
    const auto& tunes = CPlayer::roomType == RoomType::Solo ? listBgSoloAudio : listBgAudio;
    auto* music = music_.Get();
    if (music == nullptr || tunes.empty()) {
        return;
    }
    // The tune is set even with music off, so a later ChangeMusic(true) has a clip to play.
    music->SetClip(tunes[static_cast<std::size_t>(engine().random().Range(0, static_cast<int>(tunes.size())))]);
    if (musicEnable) {
        music->Play();
    }
}

void SoundManager::OnDisable() {
    // Merely being disabled keeps the places. OnDestroy gives them up as well, so GiveUpPlaces has
    // to tolerate running twice.
    if (IsDestroyed()) {
        GiveUpPlaces();
    }
}

void SoundManager::OnDestroy() { GiveUpPlaces(); }

void SoundManager::GiveUpPlaces() {
    instance.Release(*this);
    Upward::Unregister(this);
}

void SoundManager::Play(std::string_view clip) {
    auto* effects = effects_.Get();
    if (!soundEnable_ || effects == nullptr || clip.empty()) {
        return;
    }
    effects->PlayOneShot(clip);
}

void SoundManager::ChangeMusic(bool active) {
    musicEnable = active;
    auto* music = music_.Get();
    if (music == nullptr) {
        return;
    }
    music->SetEnabled(active);
    if (active) {
        music->Play();
    }
}

std::string SoundManager::musicClip() const {
    const auto* music = music_.Get();
    return music != nullptr ? music->clip() : std::string();
}

} // namespace RozIz::client
