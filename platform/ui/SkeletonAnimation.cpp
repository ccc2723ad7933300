/*
 * Steps a fixed set of tracks through clips and poses the object's hierarchy through each track's
 * binding. Play finds a clip by name, binds it and shows its first pose; LateUpdate then moves the
 * tracks on in index order. Each track keeps only an index into the shared set, so tracks are
 * valid only with the set they were started from.
 */
#include "platform/ui/SkeletonAnimation.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"

#include <cmath>

namespace platform::ui {

void SkeletonAnimation::SetAnimations(std::shared_ptr<const AnimationSet> set) {
    set_ = std::move(set);
    // The clip indices belong to the old set; kept, they could name another clip or run past the
    // end.
    tracks_ = {};
}

bool SkeletonAnimation::Play(std::string_view animation, int track, bool loop) {
    const int clip = set_ != nullptr ? set_->IndexOf(animation) : -1;
    if (clip < 0 || track < 0 || track >= TrackCount) {
        platform::log::Debug("Skeleton \"" + gameObject().name() + "\": cannot play \"" + std::string(animation) +
                             "\" on track " + std::to_string(track));
        return false;
    }
    // Recorded after the checks, so a refused call leaves no entry in plays().
    plays_.push_back({std::string(animation), track, loop});
    Track& slot = tracks_[static_cast<std::size_t>(track)];
    slot.clip = clip;
    slot.time = 0.0f;
    slot.loop = loop;
    slot.done = false;
    slot.binding.Bind(set_->clips[static_cast<std::size_t>(clip)], gameObject(), engine().sprites());
    slot.binding.Apply(0.0f);
    return true;
}

void SkeletonAnimation::ClearTrack(int track) {
    if (track >= 0 && track < TrackCount) {
        tracks_[static_cast<std::size_t>(track)] = Track{};
    }
}

std::string_view SkeletonAnimation::CurrentAnimation(int track) const {
    if (track < 0 || track >= TrackCount || tracks_[static_cast<std::size_t>(track)].clip < 0) {
        return {};
    }
    return set_->clips[static_cast<std::size_t>(tracks_[static_cast<std::size_t>(track)].clip)].name;
}

void SkeletonAnimation::OnCloned(const engine::CloneMap& copies) {
    onComplete.Remap(copies);
    // Bindings were made against the original's object, so the copy starts idle until Play binds
    // its own.
    tracks_ = {};
    plays_.clear();
}

void SkeletonAnimation::LateUpdate() {
    const float delta = engine().time().deltaTime();
    for (Track& track : tracks_) {
        if (track.clip < 0 || track.done) {
            continue;
        }
        const AnimationClip& clip = set_->clips[static_cast<std::size_t>(track.clip)];
        const float length = clip.length();
        track.time += delta * clip.speed;
        if (track.time < length) {
            track.binding.Apply(track.time);
        } else if (track.loop && length > 0.0f) {
            // Keeps the overshoot so the loop does not drift: with length 2, time 2.3 becomes 0.3.
            track.time = std::fmod(track.time, length);
            track.binding.Apply(track.time);
        } else {
            track.time = length;
            // Set before the event, so a handler may call Play on this same track and its reset
            // stands. A looping clip of zero length also ends here, which keeps fmod from dividing
            // by zero.
            track.done = true;
            track.binding.Apply(length);
            onComplete.Invoke(clip.name);
        }
    }
}

} // namespace platform::ui
