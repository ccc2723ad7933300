#pragma once

namespace platform::ui {
class ComponentRegistry;
}

namespace shell::language {

// Adds the language table's reader and the localised widgets to the registry by the names
// scene files use: "CSVReader", "UIText", "UIText2", "UIImageView".
void RegisterLanguageComponents(platform::ui::ComponentRegistry& registry);

} // namespace shell::language
