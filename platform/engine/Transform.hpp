#pragma once

#include "platform/engine/Math.hpp"

namespace platform::engine {

class GameObject;

// Where an object sits relative to its parent, and the cached map to world space. Units are
// the scene's, y up; a canvas or the world view maps them to screen pixels. Rotation is about
// z in degrees, counter-clockwise; scale may be negative (a mirrored layer). The z of position
// and scale is kept and read back but never enters the 2-D map. The world map is computed
// lazily: a change marks the object and its subtree dirty.
//
// A rect transform (UI objects, MakeRect) also has anchors and a pivot (fractions of the
// parent's rect and of its own), an anchored position and a size delta. Its size is the
// parent's rect size times (anchorMax - anchorMin) plus sizeDelta; its pivot sits at
// anchoredPosition from the point of the anchor box at the pivot's fraction, so its local
// position follows from the parent's rect (a parent without a rect counts as a zero rect at
// its origin). Setting the local position of a rect transform moves its anchored position.
// Main thread only.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Vec3 localPosition() const;
    void SetLocalPosition(Vec3 position);
    // Keeps z.
    void SetLocalPosition(Vec2 position);
    [[nodiscard]] float localRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    [[nodiscard]] Vec3 localScale() const { return scale_; }
    void SetLocalScale(Vec3 scale);

    // Local space to the parent's space.
    [[nodiscard]] Affine2 LocalMatrix() const;
    // Local space to world space.
    [[nodiscard]] const Affine2& WorldMatrix() const;
    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 world);
    // Keeps the world z.
    void SetPosition(Vec2 world);
    // Angle of the local x axis in world space, degrees.
    [[nodiscard]] float rotation() const;
    [[nodiscard]] Vec2 TransformPoint(Vec2 local) const { return WorldMatrix().Apply(local); }
    [[nodiscard]] Vec2 InverseTransformPoint(Vec2 world) const { return WorldMatrix().Inverse().Apply(world); }
    [[nodiscard]] Vec2 TransformVector(Vec2 local) const { return WorldMatrix().ApplyVector(local); }
    [[nodiscard]] Vec2 InverseTransformVector(Vec2 world) const { return WorldMatrix().Inverse().ApplyVector(world); }

    // Rect transform.
    [[nodiscard]] bool isRect() const { return isRect_; }
    // Turns this into a rect transform anchored at the parent's centre, keeping its local
    // position; size 100 x 100.
    void MakeRect();
    [[nodiscard]] Vec2 anchorMin() const { return anchorMin_; }
    [[nodiscard]] Vec2 anchorMax() const { return anchorMax_; }
    [[nodiscard]] Vec2 pivot() const { return pivot_; }
    [[nodiscard]] Vec2 anchoredPosition() const { return anchoredPosition_; }
    [[nodiscard]] Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchors(Vec2 anchorMin, Vec2 anchorMax);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 size);
    // The rect in local space: its corner at -pivot * size. Zero for a plain transform.
    [[nodiscard]] Rect rect() const;

    // Instantiate: local values and rect settings of source.
    void CopyFrom(const Transform& source);
    // Sets the local values that put this object at world under its current parent.
    void SetWorldMatrix(const Affine2& world, float worldZ);

private:
    friend class GameObject;

    void MarkDirty();
    void Resolve() const;
    [[nodiscard]] Vec2 AnchorReference() const;
    [[nodiscard]] float ParentWorldZ() const;

    GameObject& owner_;
    Vec3 position_;
    float rotation_ = 0.0f;
    Vec3 scale_{1, 1, 1};
    bool isRect_ = false;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};

    // Derived, valid while !dirty_. A dirty transform has a dirty subtree.
    mutable bool dirty_ = true;
    mutable Affine2 world_;
    mutable Rect rect_;
    mutable Vec2 resolvedLocal_;
};

} // namespace platform::engine
