/*
 * Samples clips by time without keeping any state: a curve gives a blended or held value, a clip
 * gives its length and the sprite frame to show. Evaluate and length both count on keys being
 * sorted by time.
 */
#include "platform/ui/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

std::array<float, 4> AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // Finds the first key later than time; the checks above ensure it exists and has a key before
    // it. Keys at 0 and 2 with values 10 and 20, asked at 0.5, give t = 0.25 and 12.5.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& after = *next;
    const Keyframe& before = *(next - 1);
    if (property == AnimatedProperty::Active) {
        return before.value;
    }
    const float span = after.time - before.time;
    const float t = span > 0.0f ? (time - before.time) / span : 1.0f;
    std::array<float, 4> value{};
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] = before.value[i] + (after.value[i] - before.value[i]) * t;
    }
    return value;
}

float AnimationClip::length() const {
    float longest = fps > 0.0f ? static_cast<float>(frames.size()) / fps : 0.0f;
    for (const AnimationCurve& curve : curves) {
        if (!curve.keys.empty()) {
            longest = std::max(longest, curve.keys.back().time);
        }
    }
    return longest;
}

int AnimationClip::FrameAt(float time) const {
    if (frames.empty() || fps <= 0.0f) {
        return 0;
    }
    const auto count = static_cast<long long>(frames.size());
    // The small addition keeps a product that rounding left just under a whole number from showing
    // the previous frame. With 4 frames at 12 fps, 0.5 s is frame 6: 2 when looping, else held at
    // 3.
    const auto frame = static_cast<long long>(std::floor(std::max(time, 0.0f) * fps + 1e-4f));
    return static_cast<int>(loop ? frame % count : std::min(frame, count - 1));
}

} // namespace platform::ui
