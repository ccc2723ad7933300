#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/AnimationSet.hpp"
#include "platform/ui/ClipBinding.hpp"
#include "platform/ui/UiEvent.hpp"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace platform::ui {

// Plays named states (clips) on its object: sprite frames on the object's image or sprite
// renderer, curves on the object and its parts. Play(state) starts a state from its beginning,
// even the one playing. Enabling the animator restarts its default state; while it is disabled
// it is frozen. Time advances in LateUpdate by the frame's time x speed x the state's speed.
// When a state reaches its end, the calls wired to that state run and onAnimationEnd tells its
// name: once for a state that does not loop (it then holds its last frame), at each wrap (at
// most once a frame) for one that loops. The clips are shared by every copy. Playing allocates
// nothing once each state has been played once. Main thread only.
class Animator : public engine::Component {
public:
    UiEvent<std::string_view> onAnimationEnd;

    [[nodiscard]] const std::shared_ptr<const AnimationSet>& animations() const { return set_; }
    void SetAnimations(std::shared_ptr<const AnimationSet> set);
    [[nodiscard]] bool HasState(std::string_view state) const;
    // An unknown state is logged and ignored.
    void Play(std::string_view state);

    // Empty before any state plays.
    [[nodiscard]] std::string_view currentState() const;
    [[nodiscard]] int currentFrame() const;
    // Seconds into the current state, and as a fraction of its length.
    [[nodiscard]] float stateTime() const { return time_; }
    [[nodiscard]] float normalizedTime() const;
    // False once a state that does not loop has ended.
    [[nodiscard]] bool isPlaying() const { return state_ >= 0 && !finished_; }
    [[nodiscard]] float speed() const { return speed_; }
    // Negative or non-finite speeds count as 0.
    void SetSpeed(float speed);

    // The calls a state's end runs (the scene loader adds them).
    void AddStateEndCall(std::string_view state, PersistentCall call);

    void OnCloned(const engine::CloneMap& copies) override;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Begin(int state);
    void Ended();

    std::shared_ptr<const AnimationSet> set_;
    std::vector<ClipBinding> bindings_;
    std::vector<bool> bound_;
    std::vector<UiEvent<>> stateEnd_;
    int state_ = -1;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    bool finished_ = false;
    std::uint64_t plays_ = 0;
};

} // namespace platform::ui
