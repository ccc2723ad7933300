#pragma once

#include "platform/engine/Handle.hpp"
#include "platform/engine/SpriteCatalog.hpp"
#include "platform/ui/AnimationClip.hpp"

#include <vector>

namespace platform::engine {
class Colored;
class Component;
class GameObject;
}

namespace platform::ui {

class Image;
class SpriteRenderer;

// One clip tied to the objects it drives under a player's object: each curve's target found
// once by its path, each frame's sprite looked up once, so applying the clip every frame
// touches no name. A target or sprite that is missing is skipped (logged when bound).
// Writes only values that change. Main thread only.
class ClipBinding {
public:
    void Bind(const AnimationClip& clip, engine::GameObject& root, const engine::SpriteCatalog& sprites);
    [[nodiscard]] const AnimationClip* clip() const { return clip_; }

    // Shows the clip at a time into it (wrapped already for a looping clip).
    void Apply(float time);
    // Forget the shown frame so the next Apply shows it again.
    void Reset() { shownFrame_ = -1; }

private:
    struct Target {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::Component> coloredComponent;
        engine::Colored* colored = nullptr;
    };
    struct Frame {
        bool found = false;
        engine::Sprite sprite;
    };

    void ApplyCurve(const AnimationCurve& curve, Target& target, float time);

    const AnimationClip* clip_ = nullptr;
    std::vector<Target> targets_;
    std::vector<Frame> frames_;
    engine::Handle<Image> image_;
    engine::Handle<SpriteRenderer> renderer_;
    int shownFrame_ = -1;
};

} // namespace platform::ui
