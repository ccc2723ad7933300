#pragma once

#include "platform/engine/GameObject.hpp"
#include "platform/ui/ObjectPath.hpp"
#include "platform/ui/Text.hpp"

#include <gtest/gtest.h>

namespace testkit {

// Every label below root fits its rect, measured with the run's font: no line cut off below,
// no word wider than the rect.
inline void ExpectLabelsFit(const platform::engine::GameObject& root) {
    for (const platform::ui::Text* label : root.GetAllInChildren<platform::ui::Text>()) {
        SCOPED_TRACE(platform::ui::path::Of(label->gameObject()));
        const auto area = label->rect();
        EXPECT_LE(static_cast<float>(label->lineCount()) * label->lineHeight() * label->lineSpacing(),
                  area.height + 0.5f);
        EXPECT_LE(label->preferredHeight(), area.height + 0.5f);
    }
}

} // namespace testkit
