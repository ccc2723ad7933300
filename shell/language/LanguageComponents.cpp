/*
 * Registers the table reader and the localised widgets through each type's own Register, which
 * binds its scene-file name and fields.
 */
#include "shell/language/LanguageComponents.hpp"

#include "shell/language/CSVReader.hpp"
#include "shell/language/UIImageView.hpp"
#include "shell/language/UIText.hpp"
#include "shell/language/UIText2.hpp"

namespace shell::language {

void RegisterLanguageComponents(platform::ui::ComponentRegistry& registry) {
    CSVReader::Register(registry);
    UIText::Register(registry);
    UIText2::Register(registry);
    UIImageView::Register(registry);
}

} // namespace shell::language
