/*
 * Gathers the widgets' own Register functions into one call; each widget describes its own type
 * name and fields.
 */
#include "shell/widgets/WidgetComponents.hpp"

#include "shell/widgets/ButtonClick.hpp"
#include "shell/widgets/HideMe.hpp"
#include "shell/widgets/LoadingIcon.hpp"
#include "shell/widgets/Root.hpp"
#include "shell/widgets/Rotate.hpp"
#include "shell/widgets/UIButton.hpp"

namespace shell::widgets {

void RegisterWidgetComponents(platform::ui::ComponentRegistry& registry) {
    Rotate::Register(registry);
    // LoadingIcon lists the fields it inherits from Rotate itself instead of relying on Rotate's
    // entry.
    LoadingIcon::Register(registry);
    HideMe::Register(registry);
    Root::Register(registry);
    ButtonClick::Register(registry);
    UIButton::Register(registry);
}

} // namespace shell::widgets
