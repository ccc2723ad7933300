/*
 * Fills the registry by running the four group registrations one after the other.
 */
#include "platform/ui/BuiltinComponents.hpp"

namespace platform::ui {

void RegisterBuiltinComponents(ComponentRegistry& registry) {
    detail::RegisterGraphics(registry);
    detail::RegisterWidgets(registry);
    detail::RegisterLayout(registry);
    detail::RegisterMotion(registry);
}

} // namespace platform::ui
