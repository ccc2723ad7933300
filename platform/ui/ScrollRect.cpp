/*
 * Moves a content object inside a viewport by changing its anchored position, in answer to drags,
 * the wheel or a position set from code. The pointer handlers place the content at once;
 * LateUpdate then measures the speed of a drag or, after release, lets the content glide and
 * spring back. Offset judges the edges by comparing both boxes in the viewport's local space, and
 * drags, wheel and glide write through SetContentPosition, which leaves locked axes alone.
 * velocity_ links the drag to the glide and the spring.
 */
#include "platform/ui/ScrollRect.hpp"

#include "platform/engine/CloneMap.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Ui.hpp"

#include <cmath>

namespace platform::ui {
namespace {

// Returns a reference so that loops over both axes can write one component; axis 0 is x, any other
// value y.
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far past an edge content dragged overstretch units out shows: less and less the
// further it goes, never more than the view.
float Rubber(float overstretch, float viewSize) {
    // An empty view would divide by zero. For a view of 100, an overstretch of 100 shows as about
    // 35.5 and one of 1000 as about 84.6; negative input gives the same with a minus sign.
    if (viewSize <= 0.0f) {
        return 0.0f;
    }
    return (1.0f - 1.0f / (std::abs(overstretch) * 0.55f / viewSize + 1.0f)) * viewSize *
           (overstretch < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring from current towards target that takes about smoothTime.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when elasticity is 0; the spring then arrives almost at once.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = deltaTime > 0.0f ? (result - target) / deltaTime : 0.0f;
    }
    return result;
}

} // namespace

// Forgetting the last position makes LateUpdate take the new content's place as a start, so the
// swap is neither measured as speed nor reported by it as a move.
void ScrollRect::SetContent(engine::GameObject* content) {
    content_ = content != nullptr ? engine::Handle<engine::GameObject>(*content) : engine::Handle<engine::GameObject>();
    hasLastPosition_ = false;
}

// Falls back to the own object when no viewport was set or the one set is gone, so the result is
// never null.
engine::GameObject* ScrollRect::viewport() const {
    engine::GameObject* set = viewport_.Get();
    return set != nullptr ? set : &gameObject();
}

void ScrollRect::SetViewport(engine::GameObject* viewport) {
    viewport_ = viewport != nullptr ? engine::Handle<engine::GameObject>(*viewport) : engine::Handle<engine::GameObject>();
}

void ScrollRect::SetElasticity(float seconds) { elasticity_ = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

// The rate is the share of speed left after one second: 1 glides on without slowing, 0 stops at
// the next step.
void ScrollRect::SetDecelerationRate(float rate) { decelerationRate_ = std::isfinite(rate) ? Clamp01(rate) : 0.0f; }

void ScrollRect::SetScrollSensitivity(float units) { scrollSensitivity_ = std::isfinite(units) ? units : 0.0f; }

// With a view of 0..100 and content of -50..250, 200 units are hidden and 50 lie before the view,
// which gives 0.25. The result is not clamped: content pulled 20 past its low edge gives -0.1.
// With nothing hidden it is 0 or 1.
Vec2 ScrollRect::normalizedPosition() const {
    if (content_.Get() == nullptr) {
        return {};
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    Vec2 result;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Along(content.size(), axis) - Along(view.size(), axis);
        const float before = Along(view.min, axis) - Along(content.min, axis);
        Along(result, axis) = hidden > 1e-4f ? before / hidden : (before > 1e-4f ? 1.0f : 0.0f);
    }
    return result;
}

// Each axis reports on its own, so listeners may be called twice, the first time with only x
// moved.
void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalized(0, position.x);
    SetNormalized(1, position.y);
}

// The inverse of normalizedPosition: 0.25 with 200 hidden wants the content's low edge 50 before
// the view's. The difference is added to the anchored position, so the anchors need not be known.
// This also moves an axis the player may not scroll, and values outside 0..1 go past the edge.
void ScrollRect::SetNormalized(int axis, float position) {
    engine::GameObject* content = content_.Get();
    if (content == nullptr || !std::isfinite(position)) {
        return;
    }
    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    const float hidden = Along(bounds.size(), axis) - Along(view.size(), axis);
    const float wantedMin = Along(view.min, axis) - position * hidden;
    Vec2 anchored = content->transform().anchoredPosition();
    Along(anchored, axis) += wantedMin - Along(bounds.min, axis);
    content->transform().SetAnchoredPosition(anchored);
    TellIfMoved();
}

void ScrollRect::OnInitializePotentialDrag(const PointerEventData& /*data*/) { velocity_ = {}; }

// Starts from where the pointer was pressed, not where the drag was recognised, so the content
// also makes up the distance in between.
void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    engine::GameObject* content = content_.Get();
    Vec2 local;
    if (content == nullptr || !PointerInViewport(data.pressPosition, local)) {
        return;
    }
    pointerStart_ = local;
    contentStart_ = content->transform().anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    engine::GameObject* content = content_.Get();
    Vec2 local;
    if (!dragging_ || content == nullptr || !PointerInViewport(data.position, local)) {
        return;
    }
    // Measured from the start of the drag and not from the last frame, so the rubber effect does
    // not add up and undoes itself when the pointer returns.
    Vec2 position = contentStart_ + (local - pointerStart_);
    const Vec2 current = content->transform().anchoredPosition();
    // Offset expects a shift from where the content is now. Adding the result puts the content at
    // the edge, and Elastic then lets part of the pull show: 100 past the low edge of a view of
    // 100 gives an offset of -100 and ends about 35.5 past it.
    const Vec2 offset = Offset(position - current);
    position = position + offset;
    if (movementType_ == MovementType::Elastic) {
        const Vec2 view = ViewBounds().size();
        for (int axis = 0; axis < 2; ++axis) {
            if (Along(offset, axis) != 0.0f) {
                Along(position, axis) -= Rubber(Along(offset, axis), Along(view, axis));
            }
        }
    }
    SetContentPosition(position);
}

// velocity_ is kept, as LateUpdate glides on with it.
void ScrollRect::OnEndDrag(const PointerEventData& /*data*/) { dragging_ = false; }

void ScrollRect::OnScroll(const PointerEventData& data) {
    engine::GameObject* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    // Turning the wheel away from the player shows what lies above.
    Vec2 delta{data.scrollDelta.x, -data.scrollDelta.y};
    // With one axis allowed, the stronger direction drives it: a vertical list given the delta (3,
    // -1) scrolls by 3 lines, 120 units at the default sensitivity.
    if (vertical_ && !horizontal_) {
        if (std::abs(delta.x) > std::abs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0.0f;
    } else if (horizontal_ && !vertical_) {
        if (std::abs(delta.y) > std::abs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0.0f;
    }
    Vec2 position = content->transform().anchoredPosition() + delta * scrollSensitivity_;
    // The wheel stops at the edge in Elastic mode too; it does not stretch.
    if (movementType_ != MovementType::Unrestricted) {
        position = position + Offset(position - content->transform().anchoredPosition());
    }
    velocity_ = {};
    SetContentPosition(position);
    TellIfMoved();
}

// The copied handles go through the clone map, and the copy's first LateUpdate takes the place it
// finds as its start.
void ScrollRect::OnCloned(const engine::CloneMap& copies) {
    onValueChanged.Remap(copies);
    content_ = copies.Remap(content_);
    viewport_ = copies.Remap(viewport_);
    hasLastPosition_ = false;
}

void ScrollRect::LateUpdate() {
    engine::GameObject* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    const float deltaTime = engine().time().unscaledDeltaTime();
    const Vec2 current = content->transform().anchoredPosition();
    // A shift of zero asks how far the content is past an edge right now; anything but zero keeps
    // the spring running even at rest.
    const Vec2 offset = Offset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && deltaTime > 0.0f) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Along(velocity_, axis);
            // The spring takes over the glide's speed, so content that runs past an edge slows,
            // turns and comes back without a jump.
            if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0.0f) {
                Along(position, axis) = SpringTowards(Along(current, axis), Along(current, axis) + Along(offset, axis),
                                                      speed, elasticity_, deltaTime);
                if (std::abs(speed) < 1.0f) {
                    speed = 0.0f;
                }
            } else if (inertia_) {
                // The power makes the glide independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after a second, however many frames that took.
                speed *= std::pow(decelerationRate_, deltaTime);
                if (std::abs(speed) < 1.0f) {
                    speed = 0.0f;
                }
                Along(position, axis) += speed * deltaTime;
            } else {
                speed = 0.0f;
            }
        }
        if (movementType_ == MovementType::Clamped) {
            position = position + Offset(position - current);
        }
        SetContentPosition(position);
    }
    // Blends towards the measured speed, by a fifth in a frame of 0.02 s: 10 units in that frame
    // measure 500, and a speed of 0 becomes 100. Holding still before release lets it fade, so the
    // content then hardly glides.
    if (dragging_ && inertia_ && deltaTime > 0.0f && hasLastPosition_) {
        const Vec2 measured = (content->transform().anchoredPosition() - lastPosition_) * (1.0f / deltaTime);
        velocity_ = Lerp(velocity_, measured, std::min(deltaTime * 10.0f, 1.0f));
    }
    if (!hasLastPosition_) {
        // The first look: where it starts is no move.
        lastNormalized_ = normalizedPosition();
    }
    lastPosition_ = content->transform().anchoredPosition();
    hasLastPosition_ = true;
    TellIfMoved();
}

// Ends the drag here, so that enabling the object again does not resume it.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Rect r = viewport()->transform().rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const engine::GameObject* content = content_.Get();
    if (content == nullptr) {
        return {};
    }
    // Goes from the content's space through world space into the viewport's, so both boxes can be
    // compared even when the objects are scaled differently.
    const Affine2 toView = viewport()->transform().WorldMatrix().Inverse() * content->transform().WorldMatrix();
    const Rect r = MappedBounds(toView, content->transform().rect());
    Bounds bounds{{r.x, r.y}, {r.x + r.width, r.y + r.height}};
    // Content smaller than the view counts as the view's size, placed by the content's pivot.
    const Bounds view = ViewBounds();
    const Vec2 pivot = content->transform().pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // For a view of 100 and content of 60, a pivot of 1 puts all 40 spare units before the
        // content, holding it at the high end; 0.5 puts 20 on each side.
        const float excess = Along(view.size(), axis) - Along(bounds.size(), axis);
        if (excess > 0.0f) {
            Along(bounds.min, axis) -= excess * Along(pivot, axis);
            Along(bounds.max, axis) += excess * (1.0f - Along(pivot, axis));
        }
    }
    return bounds;
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset;
    if (movementType_ == MovementType::Unrestricted) {
        return offset;
    }
    const Bounds view = ViewBounds();
    const Bounds content = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal_ : vertical_)) {
            continue;
        }
        // With a view of 0..100, content of -50..250 and a delta of 80, the low edge lands at 30
        // and the offset is -30. The small tolerance keeps rounding from waking the spring.
        const float low = Along(content.min, axis) + Along(delta, axis);
        const float high = Along(content.max, axis) + Along(delta, axis);
        if (low > Along(view.min, axis) + 1e-3f) {
            Along(offset, axis) = Along(view.min, axis) - low;
        } else if (high < Along(view.max, axis) - 1e-3f) {
            Along(offset, axis) = Along(view.max, axis) - high;
        }
    }
    return offset;
}

// Does not report the move; OnScroll and LateUpdate call TellIfMoved afterwards, and a drag is
// reported by the next LateUpdate.
void ScrollRect::SetContentPosition(Vec2 position) {
    engine::GameObject* content = content_.Get();
    if (content == nullptr) {
        return;
    }
    Vec2 anchored = content->transform().anchoredPosition();
    if (horizontal_) {
        anchored.x = position.x;
    }
    if (vertical_) {
        anchored.y = position.y;
    }
    if (anchored != content->transform().anchoredPosition()) {
        content->transform().SetAnchoredPosition(anchored);
    }
}

bool ScrollRect::PointerInViewport(Vec2 screen, Vec2& local) const {
    Ui* ui = Ui::Of(engine());
    if (ui == nullptr) {
        return false;
    }
    local = ui->ScreenToLocal(*viewport(), screen);
    return std::isfinite(local.x) && std::isfinite(local.y);
}

// The new value is stored before the call, so a listener that sets the same position again does
// not start an endless round.
void ScrollRect::TellIfMoved() {
    const Vec2 now = normalizedPosition();
    if (now != lastNormalized_) {
        lastNormalized_ = now;
        onValueChanged.Invoke(now);
    }
}

} // namespace platform::ui
