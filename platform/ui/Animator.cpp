/*
 * Runs one state at a time from a shared, read-only set of clips. Begin selects a state and
 * applies its first moment, LateUpdate moves the time on and applies it, and Ended sends the
 * notifications. Bindings, their bound marks and the end events are parallel arrays indexed by
 * clip, so SetAnimations has to come before anything that names a state.
 */
#include "platform/ui/Animator.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"

#include <cmath>

namespace platform::ui {

void Animator::SetAnimations(std::shared_ptr<const AnimationSet> set) {
    set_ = std::move(set);
    const std::size_t count = set_ != nullptr ? set_->clips.size() : 0;
    bindings_.assign(count, ClipBinding{});
    bound_.assign(count, false);
    stateEnd_.resize(count);
    state_ = -1;
    finished_ = false;
}

bool Animator::HasState(std::string_view state) const { return set_ != nullptr && set_->IndexOf(state) >= 0; }

void Animator::Play(std::string_view state) {
    const int index = set_ != nullptr ? set_->IndexOf(state) : -1;
    if (index < 0) {
        platform::log::Debug("Animator \"" + gameObject().name() + "\": no state \"" + std::string(state) + "\"");
        return;
    }
    Begin(index);
}

std::string_view Animator::currentState() const {
    return state_ >= 0 ? std::string_view(set_->clips[static_cast<std::size_t>(state_)].name) : std::string_view();
}

int Animator::currentFrame() const {
    if (state_ < 0) {
        return 0;
    }
    const AnimationClip& clip = set_->clips[static_cast<std::size_t>(state_)];
    return clip.FrameAt(finished_ ? clip.length() : time_);
}

float Animator::normalizedTime() const {
    if (state_ < 0) {
        return 0.0f;
    }
    const float length = set_->clips[static_cast<std::size_t>(state_)].length();
    // A state without length counts as complete.
    return length > 0.0f ? time_ / length : 1.0f;
}

void Animator::SetSpeed(float speed) { speed_ = std::isfinite(speed) && speed > 0.0f ? speed : 0.0f; }

// The state is looked up in the current set; a call for an unknown one is dropped without a log.
void Animator::AddStateEndCall(std::string_view state, PersistentCall call) {
    const int index = set_ != nullptr ? set_->IndexOf(state) : -1;
    if (index >= 0) {
        stateEnd_[static_cast<std::size_t>(index)].AddPersistentCall(std::move(call));
    }
}

void Animator::OnCloned(const engine::CloneMap& copies) {
    onAnimationEnd.Remap(copies);
    for (auto& event : stateEnd_) {
        event.Remap(copies);
    }
    // Bindings point into the original's tree: bind again on first play.
    bindings_.assign(bindings_.size(), ClipBinding{});
    bound_.assign(bound_.size(), false);
    // No state is current until Begin runs again, so LateUpdate leaves the copy alone.
    state_ = -1;
}

void Animator::OnEnable() {
    if (set_ == nullptr || set_->clips.empty()) {
        return;
    }
    // A default name that matches no clip also falls back to the first.
    const int index = set_->IndexOf(set_->defaultClip);
    Begin(index >= 0 ? index : 0);
}

void Animator::LateUpdate() {
    if (state_ < 0 || finished_) {
        return;
    }
    const AnimationClip& clip = set_->clips[static_cast<std::size_t>(state_)];
    time_ += engine().time().deltaTime() * speed_ * clip.speed;
    const float length = clip.length();
    ClipBinding& binding = bindings_[static_cast<std::size_t>(state_)];
    if (time_ < length) {
        binding.Apply(time_);
        return;
    }
    // A looping clip of zero length takes the other branch and finishes, since fmod by 0 has no
    // usable result. Otherwise the overshoot carries on: length 0.5 and time 0.6 continue at 0.1,
    // and several wraps in one step still end the state once.
    if (clip.loop && length > 0.0f) {
        time_ = std::fmod(time_, length);
        binding.Apply(time_);
    } else {
        time_ = length;
        finished_ = true;
        binding.Apply(length);
    }
    // Comes last, so wired calls find the pose and time already updated and may start another
    // state.
    Ended();
}

void Animator::Begin(int state) {
    const auto index = static_cast<std::size_t>(state);
    // Binding waits for a state's first play and is then kept for later ones.
    if (!bound_[index]) {
        bindings_[index].Bind(set_->clips[index], gameObject(), engine().sprites());
        bound_[index] = true;
    }
    state_ = state;
    time_ = 0.0f;
    finished_ = false;
    // Counts starts rather than comparing states, so Ended also notices a call that restarts the
    // same state.
    ++plays_;
    bindings_[index].Reset();
    bindings_[index].Apply(0.0f);
}

void Animator::Ended() {
    const auto index = static_cast<std::size_t>(state_);
    const std::uint64_t playing = plays_;
    stateEnd_[index].Invoke();
    // A wired call may have started another state; its end is not this one's.
    if (plays_ == playing) {
        onAnimationEnd.Invoke(set_->clips[index].name);
    }
}

} // namespace platform::ui
