#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {

// What a curve of a clip drives on its target object.
enum class AnimatedProperty : std::uint8_t {
    LocalPosition,     // x, y (z kept)
    AnchoredPosition,  // x, y of a rect transform
    LocalScale,        // x, y (z kept)
    LocalRotation,     // degrees
    Color,             // r, g, b, a of the first coloured component
    Alpha,             // a of the first coloured component
    Active,            // on above 0.5; held from key to key, not blended
};

struct Keyframe {
    float time = 0.0f;
    std::array<float, 4> value{};
};

// One property of one object over time: linear between keys, the first key's value before it
// and the last key's after it. path leads from the player's object to the target ("" itself).
struct AnimationCurve {
    std::string path;
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    // Sorted by time.
    std::vector<Keyframe> keys;

    [[nodiscard]] std::array<float, 4> Evaluate(float time) const;
};

// A named animation: sprite frames shown at fps on the player's own image or sprite renderer,
// and curves. It lasts as long as its frames or its last key, whichever is longer.
struct AnimationClip {
    std::string name;
    std::vector<std::string> frames;
    float fps = 12.0f;
    bool loop = true;
    // Multiplies the player's speed while this clip plays.
    float speed = 1.0f;
    std::vector<AnimationCurve> curves;

    [[nodiscard]] float length() const;
    // The frame shown at a time into the clip (time already wrapped for a looping clip).
    [[nodiscard]] int FrameAt(float time) const;
};

} // namespace platform::ui
