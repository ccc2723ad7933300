/*
 * Bind resolves every name of a clip into handles and sprite copies, and Apply then works by index
 * alone. Two lists run parallel to the clip: targets_ to its curves and frames_ to its frame
 * names. Apply writes the curves first and then the sprite, which it touches only when the frame
 * number differs from shownFrame_. Bind must come before Apply, which does nothing without a clip.
 */
#include "platform/ui/ClipBinding.hpp"

#include "platform/engine/Colored.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/log/Log.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/SpriteRenderer.hpp"

namespace platform::ui {
namespace {

// Gives the first coloured component twice: as Colored, to reach its colour, and as Component in
// owner, which a handle can track. On no match owner is left as the caller set it.
engine::Colored* FirstColored(const engine::GameObject& object, engine::Component*& owner) {
    for (const auto& component : object.components()) {
        if (auto* colored = dynamic_cast<engine::Colored*>(component.get())) {
            owner = component.get();
            return colored;
        }
    }
    return nullptr;
}

} // namespace

void ClipBinding::Bind(const AnimationClip& clip, engine::GameObject& root, const engine::SpriteCatalog& sprites) {
    // Only the address is kept, so the clip must outlive this binding or its next Bind.
    clip_ = &clip;
    // No real frame has the number -1, so the first Apply always gets past the comparison with the
    // shown frame.
    shownFrame_ = -1;
    targets_.clear();
    for (const AnimationCurve& curve : clip.curves) {
        Target target;
        engine::GameObject* object = curve.path.empty() ? &root : root.Find(curve.path);
        if (object == nullptr) {
            platform::log::Debug("Animation \"" + clip.name + "\" on \"" + root.name() + "\": no object at \"" +
                                 curve.path + "\"");
        } else {
            target.object = engine::Handle<engine::GameObject>(*object);
            engine::Component* owner = nullptr;
            target.colored = FirstColored(*object, owner);
            if (owner != nullptr) {
                target.coloredComponent = engine::Handle<engine::Component>(*owner);
            }
        }
        // Pushed even when no object was found, because Apply pairs curve i with target i.
        targets_.push_back(target);
    }
    frames_.clear();
    for (const std::string& name : clip.frames) {
        const engine::Sprite* sprite = sprites.Find(name);
        if (sprite == nullptr) {
            platform::log::Debug("Animation \"" + clip.name + "\": unknown sprite \"" + name + "\"");
        }
        // A missing sprite still takes its place, so frame numbers keep matching. The sprite is
        // copied, so no pointer into the catalogue is held.
        frames_.push_back(sprite != nullptr ? Frame{true, *sprite} : Frame{});
    }
    Image* image = root.Get<Image>();
    // An empty handle is assigned when the root has no Image, which drops the one left by an
    // earlier Bind.
    image_ = image != nullptr ? engine::Handle<Image>(*image) : engine::Handle<Image>();
    SpriteRenderer* renderer = root.Get<SpriteRenderer>();
    renderer_ = renderer != nullptr ? engine::Handle<SpriteRenderer>(*renderer) : engine::Handle<SpriteRenderer>();
}

void ClipBinding::Apply(float time) {
    if (clip_ == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < clip_->curves.size() && i < targets_.size(); ++i) {
        ApplyCurve(clip_->curves[i], targets_[i], time);
    }
    if (frames_.empty()) {
        return;
    }
    const int frame = clip_->FrameAt(time);
    if (frame == shownFrame_) {
        return;
    }
    // Recorded before the check for a missing sprite, so such a frame is passed over once and the
    // sprite shown before it stays.
    shownFrame_ = frame;
    const Frame& shown = frames_[static_cast<std::size_t>(frame)];
    if (!shown.found) {
        return;
    }
    const std::string& name = clip_->frames[static_cast<std::size_t>(frame)];
    // With both components on the root, the Image gets the sprite and the SpriteRenderer is left
    // alone.
    if (Image* image = image_.Get()) {
        image->SetSprite(name, shown.sprite);
    } else if (SpriteRenderer* renderer = renderer_.Get()) {
        renderer->SetSprite(name, shown.sprite);
    }
}

void ClipBinding::ApplyCurve(const AnimationCurve& curve, Target& target, float time) {
    engine::GameObject* object = target.object.Get();
    if (object == nullptr) {
        return;
    }
    const auto v = curve.Evaluate(time);
    engine::Transform& transform = object->transform();
    switch (curve.property) {
    case AnimatedProperty::LocalPosition: {
        const engine::Vec3 now = transform.localPosition();
        if (now.x != v[0] || now.y != v[1]) {
            // Curves drive x and y only; z keeps its current value, here and for the scale.
            transform.SetLocalPosition(engine::Vec3{v[0], v[1], now.z});
        }
        break;
    }
    case AnimatedProperty::AnchoredPosition:
        if (transform.anchoredPosition() != engine::Vec2{v[0], v[1]}) {
            transform.SetAnchoredPosition({v[0], v[1]});
        }
        break;
    case AnimatedProperty::LocalScale: {
        const engine::Vec3 now = transform.localScale();
        if (now.x != v[0] || now.y != v[1]) {
            transform.SetLocalScale({v[0], v[1], now.z});
        }
        break;
    }
    case AnimatedProperty::LocalRotation:
        if (transform.localRotation() != v[0]) {
            transform.SetLocalRotation(v[0]);
        }
        break;
    case AnimatedProperty::Color:
    case AnimatedProperty::Alpha:
        // The raw Colored pointer may be used only while the handle to its component still gives
        // something.
        if (target.coloredComponent.Get() != nullptr && target.colored != nullptr) {
            engine::Color color = target.colored->color();
            // A Color curve replaces all four channels; an Alpha curve uses its first value and
            // keeps the current red, green and blue.
            const engine::Color wanted = curve.property == AnimatedProperty::Color
                                             ? engine::Color{v[0], v[1], v[2], v[3]}
                                             : color.WithAlpha(v[0]);
            if (!(wanted == color)) {
                target.colored->SetColor(wanted);
            }
        }
        break;
    case AnimatedProperty::Active:
        // The curve's number acts as a switch: 0.6 turns the object on, while 0.5 and below turn
        // it off.
        if (object->activeSelf() != (v[0] > 0.5f)) {
            object->SetActive(v[0] > 0.5f);
        }
        break;
    }
}

} // namespace platform::ui
