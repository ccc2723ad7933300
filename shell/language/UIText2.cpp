/*
 * Registers the variant under its own scene-file name, bound to the inherited key field.
 */
#include "shell/language/UIText2.hpp"

#include "platform/ui/ComponentRegistry.hpp"

namespace shell::language {

void UIText2::Register(platform::ui::ComponentRegistry& registry) {
    registry.Register<UIText2>("UIText2").Field("id", &UIText2::id);
}

} // namespace shell::language
