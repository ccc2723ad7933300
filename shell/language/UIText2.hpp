#pragma once

#include "shell/language/UIText.hpp"

namespace shell::language {

// UIText without the empty-key test: an empty `id` shows the text stored under the empty key,
// or an empty label when the table has none. Main thread only.
class UIText2 final : public UIText {
public:
    // The scene-file type "UIText2": field "id".
    static void Register(platform::ui::ComponentRegistry& registry);

protected:
    [[nodiscard]] bool Shows(const std::string& /*key*/) const override { return true; }
};

} // namespace shell::language
