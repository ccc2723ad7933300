/*
 * Tests a local point against a rectangle or circle around the offset, edges included, and keeps
 * the area in the Ui's list of raycast targets from OnEnable until OnDisable.
 */
#include "platform/ui/HitArea.hpp"

#include "platform/ui/Ui.hpp"

#include <cmath>

namespace platform::ui {

bool HitArea::ContainsLocal(Vec2 local) const {
    const Vec2 d = local - offset_;
    if (shape_ == Shape::Circle) {
        return d.x * d.x + d.y * d.y <= radius_ * radius_;
    }
    return std::abs(d.x) <= size_.x / 2.0f && std::abs(d.y) <= size_.y / 2.0f;
}

void HitArea::OnEnable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->raycastTargets().Add(this);
    }
}

void HitArea::OnDisable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->raycastTargets().Remove(this);
    }
}

} // namespace platform::ui
