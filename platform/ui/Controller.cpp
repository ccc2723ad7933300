/*
 * Binds a waking controller's parts, logs what BindParts reports, then runs OnAwake, which still
 * runs when there is no Ui.
 */
#include "platform/ui/Controller.hpp"

#include "platform/log/Log.hpp"
#include "platform/ui/ComponentRegistry.hpp"
#include "platform/ui/Ui.hpp"

namespace platform::ui {

void Controller::Awake() {
    if (Ui* ui = Ui::Of(engine())) {
        for (const std::string& line : ui->components().BindParts(*this)) {
            platform::log::Debug(line);
        }
    }
    OnAwake();
}

} // namespace platform::ui
