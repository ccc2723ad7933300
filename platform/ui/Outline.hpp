#pragma once

#include "platform/engine/Component.hpp"
#include "platform/ui/Geometry.hpp"

namespace platform::ui {

// An outline under the glyphs of the label on the same object: the text drawn again in
// effectColor at +-effectDistance (label units, x right, y up) around each glyph. It fades
// with the label. Main thread only.
class Outline : public engine::Component {
public:
    [[nodiscard]] Color effectColor() const { return effectColor_; }
    void SetEffectColor(const Color& color) { effectColor_ = color; }
    [[nodiscard]] Vec2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vec2 distance) { effectDistance_ = distance; }

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vec2 effectDistance_{1, -1};
};

} // namespace platform::ui
