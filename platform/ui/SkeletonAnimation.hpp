#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/AnimationSet.hpp"
#include "platform/ui/ClipBinding.hpp"
#include "platform/ui/UiEvent.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

// A skeletal player in the project's own small format: a skeleton is the player's object with
// its bones as child objects, and an animation is a clip whose curves move, turn, scale, tint
// and show the bones. Play(name, track, loop) starts an animation on a track; tracks run
// together and a higher track's curves are applied after (over) a lower one's. A track that
// does not loop holds its last pose and tells onComplete. Every Play is recorded, so headless
// tests can ask what played. Advances in LateUpdate. Main thread only.
class SkeletonAnimation : public engine::Component {
public:
    static constexpr int TrackCount = 8;

    struct PlayRecord {
        std::string animation;
        int track = 0;
        bool loop = false;
        friend bool operator==(const PlayRecord&, const PlayRecord&) = default;
    };

    UiEvent<std::string_view> onComplete;

    [[nodiscard]] const std::shared_ptr<const AnimationSet>& animations() const { return set_; }
    void SetAnimations(std::shared_ptr<const AnimationSet> set);
    // False (logged) for an unknown animation or a track outside 0..TrackCount-1.
    bool Play(std::string_view animation, int track = 0, bool loop = false);
    void ClearTrack(int track);
    // Empty when the track plays nothing.
    [[nodiscard]] std::string_view CurrentAnimation(int track = 0) const;
    [[nodiscard]] const std::vector<PlayRecord>& plays() const { return plays_; }

    void OnCloned(const engine::CloneMap& copies) override;

protected:
    void LateUpdate() override;

private:
    struct Track {
        int clip = -1;
        float time = 0.0f;
        bool loop = false;
        bool done = false;
        ClipBinding binding;
    };

    std::shared_ptr<const AnimationSet> set_;
    std::array<Track, TrackCount> tracks_;
    std::vector<PlayRecord> plays_;
};

} // namespace platform::ui
