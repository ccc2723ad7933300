// Scene-file fields of what moves and sounds by itself: animators, skeletons, particles, audio.
#include "platform/ui/AnimationReader.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/AudioSource.hpp"
#include "platform/ui/BuiltinComponents.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/ParticleSystem.hpp"
#include "platform/ui/SceneFiles.hpp"
#include "platform/ui/SkeletonAnimation.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace platform::ui::detail {
namespace {

// Reads the animator's clips into a new set, then wires the calls that each state's onEnd lists.
// It works together with ReadDefaultState so that the two keys can come in either order in the
// file.
bool ReadStates(Animator& animator, FieldReader& reader) {
    auto set = std::make_shared<AnimationSet>();
    // When defaultState came first, the animator already has a set that holds only that name. With
    // "Idle" read earlier, the new set starts with defaultClip "Idle" instead of losing it.
    if (animator.animations() != nullptr) {
        set->defaultClip = animator.animations()->defaultClip;
    }
    // Leaving here keeps the animator's current set, since the new one hasn't been handed over
    // yet.
    if (!ReadClips(reader, set->clips)) {
        return false;
    }
    animator.SetAnimations(set);
    const auto& list = reader.json();
    // Entry i of the list is paired with set->clips[i] below, so this relies on ReadClips giving
    // one clip per entry in the same order.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].contains("onEnd")) {
            continue;
        }
        // The path names the entry, so a problem in the third state is reported under the field's
        // own path followed by [2].onEnd. The calls are read for an event that passes no argument.
        // The callback holds a handle and a copy of the state's name, so it doesn't depend on this
        // function's locals, and a call is dropped if the animator is gone.
        reader.context().ReadCalls(list[i]["onEnd"], reader.where() + "[" + std::to_string(i) + "].onEnd",
                                   animator.gameObject(), ArgumentKind::None,
                                   [handle = engine::Handle<Animator>(animator), state = set->clips[i].name](PersistentCall call) {
                                       if (Animator* live = handle.Get()) {
                                           live->AddStateEndCall(state, std::move(call));
                                       }
                                   });
    }
    return true;
}

bool ReadDefaultState(Animator& animator, FieldReader& reader) {
    std::string state;
    if (!reader.Read(state)) {
        return false;
    }
    // Changes a copy, clips included, because the current set is held through a shared pointer and
    // others may hold it too. With no set yet, it starts an empty one for ReadStates to pick the
    // name up from.
    auto set = animator.animations() != nullptr ? std::make_shared<AnimationSet>(*animator.animations())
                                                : std::make_shared<AnimationSet>();
    set->defaultClip = state;
    animator.SetAnimations(set);
    LoadContext& context = reader.context();
    // The check waits because the states may come later in the file. The path is copied for the
    // same reason, while the context is captured by reference and has to outlive its deferred
    // calls. This function therefore returns true even for a name that is reported as unknown
    // later.
    context.Defer([&context, handle = engine::Handle<Animator>(animator), state, where = reader.where()] {
        if (Animator* live = handle.Get(); live != nullptr && !live->HasState(state)) {
            // Only the first 64 bytes of the name are quoted, so a very long one doesn't swamp the
            // message.
            context.Fail(where, "expected the name of one of its states, got \"" + state.substr(0, 64) + "\"");
        }
    });
    return true;
}

// Takes the animations from a file that the load context finds by name, where
// ReadSkeletonAnimations takes them from the scene file itself.
bool ReadSkeletonFile(SkeletonAnimation& skeleton, FieldReader& reader) {
    std::string name;
    if (!reader.Read(name)) {
        return false;
    }
    const auto loaded = reader.context().files().Animations(name);
    // Null animations mean the file couldn't be used; the message then carries the loader's own
    // reason, and the skeleton keeps what it had.
    if (loaded.animations == nullptr) {
        reader.context().Fail(reader.where(), "expected a skeleton file: " + loaded.error);
        return false;
    }
    skeleton.SetAnimations(loaded.animations);
    return true;
}

// Unlike ReadStates, this starts from an empty set: it carries no default clip over and looks for
// no onEnd calls.
bool ReadSkeletonAnimations(SkeletonAnimation& skeleton, FieldReader& reader) {
    auto set = std::make_shared<AnimationSet>();
    if (!ReadClips(reader, set->clips)) {
        return false;
    }
    skeleton.SetAnimations(set);
    return true;
}

// Reads bursts as pairs of time and count: [[0, 20], [0.5, 10]] gives 20 particles at 0 and 10 at
// 0.5. At most 1000 pairs are taken, and one bad pair refuses the whole list.
bool ReadBursts(ParticleSystem& particles, FieldReader& reader) {
    const auto& list = reader.json();
    std::vector<ParticleSystem::Burst> bursts;
    bool ok = list.is_array() && list.size() <= 1000;
    for (std::size_t i = 0; ok && i < list.size(); ++i) {
        const auto& burst = list[i];
        // The order matters: shape before indexing, type before get, which throws on the wrong
        // type. A count has to be written as an integer, so 10.0 is refused. It is compared as 64
        // bits because 4294967297 cut to 32 bits would pass as 1.
        ok = burst.is_array() && burst.size() == 2 && burst[0].is_number() && std::isfinite(burst[0].get<double>()) &&
             burst[1].is_number_integer() && burst[1].get<std::int64_t>() >= 0 && burst[1].get<std::int64_t>() <= 100000;
        if (ok) {
            bursts.push_back({burst[0].get<float>(), static_cast<int>(burst[1].get<std::int64_t>())});
        }
    }
    if (!ok) {
        return reader.Fail("an array of [time, count] with counts 0..100000");
    }
    // Replaced only once the whole list has passed, so a refused list leaves the earlier bursts in
    // place.
    particles.bursts = std::move(bursts);
    return true;
}

} // namespace

void RegisterMotion(ComponentRegistry& registry) {
    registry.Register<Animator>("Animator")
        .Custom("states", ReadStates)
        .Custom("defaultState", ReadDefaultState)
        .Field("speed", &Animator::SetSpeed)
        .Event("onAnimationEnd", &Animator::onAnimationEnd)
        .Method("Play", &Animator::Play)
        .Method("SetSpeed", &Animator::SetSpeed);
    // The skeleton and animations keys both end in SetAnimations with a whole set; they are two
    // sources for the same thing.
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Custom("skeleton", ReadSkeletonFile)
        .Custom("animations", ReadSkeletonAnimations)
        .Event("onComplete", &SkeletonAnimation::onComplete);
    // Most settings are data members written directly; the sprite and maxParticles go through
    // setters.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Custom("bursts", ReadBursts)
        .Field("angle", &ParticleSystem::angle)
        .Field("spread", &ParticleSystem::spread)
        .Field("radius", &ParticleSystem::radius)
        .Sprite("sprite", &ParticleSystem::SetSprite)
        .Field("maxParticles", &ParticleSystem::SetMaxParticles)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
    // Volume and mute reach a sound that is already playing, while loop is only stored and counts
    // from the next Play. PlayOneShot isn't among the methods: it takes two parameters, and a
    // wired call passes one value.
    registry.Register<AudioSource>("AudioSource")
        .Clip("clip", &AudioSource::SetClip)
        .Field("volume", &AudioSource::SetVolume)
        .Field("loop", &AudioSource::SetLoop)
        .Field("mute", &AudioSource::SetMute)
        .Field("playOnAwake", &AudioSource::SetPlayOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("SetMute", &AudioSource::SetMute);
}

} // namespace platform::ui::detail
