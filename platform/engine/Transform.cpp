/*
 * Turns position, rotation, scale and rect settings into a local rect and a world matrix, cached
 * until something changes. Setters store a value and mark the subtree dirty; getters of derived
 * values call Resolve, which brings the ancestors up to date first. A rect transform takes its x
 * and y from the anchors, the parent's rect and anchoredPosition_, while z stays in position_ in
 * both modes.
 */
#include "platform/engine/Transform.hpp"

#include "platform/engine/GameObject.hpp"

#include <cmath>

namespace platform::engine {
namespace {

constexpr float DegreesPerRadian = 57.29577951308232f;

Rect ParentRect(const GameObject& owner) {
    const GameObject* parent = owner.parent();
    return parent != nullptr && parent->transform().isRect() ? parent->transform().rect() : Rect{};
}

} // namespace

Vec3 Transform::localPosition() const {
    if (!isRect_) {
        return position_;
    }
    Resolve();
    // For a rect, x and y of position_ go stale once the anchors or the anchored position change;
    // only its z is current.
    return {resolvedLocal_.x, resolvedLocal_.y, position_.z};
}

void Transform::SetLocalPosition(Vec3 position) {
    if (isRect_) {
        anchoredPosition_ = position.xy() - AnchorReference();
    }
    position_ = position;
    MarkDirty();
}

void Transform::SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3{position.x, position.y, position_.z}); }

void Transform::SetLocalRotation(float degrees) {
    rotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 scale) {
    scale_ = scale;
    MarkDirty();
}

Affine2 Transform::LocalMatrix() const {
    const Vec2 local = localPosition().xy();
    return Affine2::Translation(local.x, local.y) * Affine2::Rotation(rotation_) * Affine2::Scale(scale_.x, scale_.y);
}

const Affine2& Transform::WorldMatrix() const {
    Resolve();
    return world_;
}

Vec3 Transform::position() const {
    const Affine2& world = WorldMatrix();
    return {world.tx, world.ty, ParentWorldZ() + position_.z};
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* parent = owner_.parent();
    const Vec2 local = parent != nullptr ? parent->transform().InverseTransformPoint(world.xy()) : world.xy();
    SetLocalPosition(Vec3{local.x, local.y, world.z - ParentWorldZ()});
}

void Transform::SetPosition(Vec2 world) { SetPosition(Vec3{world.x, world.y, position().z}); }

float Transform::rotation() const {
    const Affine2& world = WorldMatrix();
    return std::atan2(world.b, world.a) * DegreesPerRadian;
}

void Transform::MakeRect() {
    if (isRect_) {
        return;
    }
    const Vec2 local = position_.xy();
    isRect_ = true;
    anchoredPosition_ = local - AnchorReference();
    MarkDirty();
}

void Transform::SetAnchors(Vec2 anchorMin, Vec2 anchorMax) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    MarkDirty();
}

void Transform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    MarkDirty();
}

void Transform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    MarkDirty();
}

void Transform::SetSizeDelta(Vec2 size) {
    sizeDelta_ = size;
    MarkDirty();
}

Rect Transform::rect() const {
    Resolve();
    return rect_;
}

void Transform::CopyFrom(const Transform& source) {
    position_ = source.position_;
    rotation_ = source.rotation_;
    scale_ = source.scale_;
    isRect_ = source.isRect_;
    anchorMin_ = source.anchorMin_;
    anchorMax_ = source.anchorMax_;
    pivot_ = source.pivot_;
    anchoredPosition_ = source.anchoredPosition_;
    sizeDelta_ = source.sizeDelta_;
    // The cached results are not copied, since this object may have another parent; they are
    // rebuilt on the next read.
    MarkDirty();
}

void Transform::SetWorldMatrix(const Affine2& world, float worldZ) {
    const GameObject* parent = owner_.parent();
    const Affine2 local = parent != nullptr ? parent->transform().WorldMatrix().Inverse() * world : world;
    float scaleX = std::hypot(local.a, local.b);
    float degrees = std::atan2(local.b, local.a) * DegreesPerRadian;
    // An object mirrored along x stays so: the same map with both signs of x flipped.
    if (scale_.x < 0.0f) {
        scaleX = -scaleX;
        degrees = std::atan2(-local.b, -local.a) * DegreesPerRadian;
    }
    // Dividing the determinant by scaleX gives y its sign, so a mirror along y survives. With the
    // x axis at (0, 2) and the y axis at (-3, 0) the determinant is 6, which gives scales 2 and 3
    // at 90 degrees. Shear is dropped, since a rotation and a scale cannot express it.
    const float scaleY = scaleX != 0.0f ? local.Determinant() / scaleX : std::hypot(local.c, local.d);
    rotation_ = degrees;
    scale_ = {scaleX, scaleY, scale_.z};
    // Rotation and scale were written directly above; this call marks the subtree dirty for them
    // too.
    SetLocalPosition(Vec3{local.tx, local.ty, worldZ - ParentWorldZ()});
}

void Transform::MarkDirty() {
    // Stopping here relies on a dirty transform having a dirty subtree. Resolve keeps that true by
    // resolving the ancestors before it clears its own flag.
    if (dirty_) {
        return;
    }
    dirty_ = true;
    for (const auto& child : owner_.children_) {
        child->transform_.MarkDirty();
    }
}

void Transform::Resolve() const {
    if (!dirty_) {
        return;
    }
    const GameObject* parent = owner_.parent();
    if (isRect_) {
        const Rect parentRect = ParentRect(owner_);
        // With a parent 200 wide, anchors at 0 and 1 and a size delta of -20, the width is 180,
        // and a pivot of 0.5 puts the left edge at -90.
        const float width = parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
        const float height = parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
        rect_ = {-pivot_.x * width, -pivot_.y * height, width, height};
        resolvedLocal_ = AnchorReference() + anchoredPosition_;
    } else {
        rect_ = {};
        resolvedLocal_ = position_.xy();
    }
    // LocalMatrix cannot be used here: it asks localPosition, which for a rect calls Resolve again
    // while dirty_ is still set.
    const Affine2 local = Affine2::Translation(resolvedLocal_.x, resolvedLocal_.y) * Affine2::Rotation(rotation_) *
                          Affine2::Scale(scale_.x, scale_.y);
    world_ = parent != nullptr ? parent->transform().WorldMatrix() * local : local;
    dirty_ = false;
}

Vec2 Transform::AnchorReference() const {
    const Rect parentRect = ParentRect(owner_);
    // With a parent rect starting at -100 and 200 wide, and anchors at 0.25 and 0.75, a pivot of 0
    // gives x = -50 and a pivot of 1 gives x = 50.
    const Vec2 fraction{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                        anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    return {parentRect.x + parentRect.width * fraction.x, parentRect.y + parentRect.height * fraction.y};
}

float Transform::ParentWorldZ() const {
    float z = 0.0f;
    for (const GameObject* at = owner_.parent(); at != nullptr; at = at->parent()) {
        z += at->transform().position_.z;
    }
    return z;
}

} // namespace platform::engine
