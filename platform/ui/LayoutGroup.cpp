/*
 * Puts the group on the Ui's layout roster when enabled, takes it off when disabled, and gathers
 * the children to place into one reused list.
 */
#include "platform/ui/LayoutGroup.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {

void LayoutGroup::OnEnable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->layoutControllers().Add(this);
    }
}

void LayoutGroup::OnDisable() {
    if (Ui* ui = Ui::Of(engine())) {
        ui->layoutControllers().Remove(this);
    }
}

const std::vector<engine::GameObject*>& LayoutGroup::Children() const {
    layout::CollectChildren(gameObject(), children_);
    return children_;
}

} // namespace platform::ui
