/*
 * Lets scene files create the marker component, which takes no settings from them.
 */
#include "shell/widgets/Root.hpp"

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::widgets {

void Root::Register(platform::ui::ComponentRegistry& registry) { registry.Register<Root>("Root"); }

} // namespace shell::widgets
