#pragma once

#include "platform/engine/Math.hpp"

namespace platform::engine {

// A component with a colour that tweens may change (images, labels, sprites). Mixed into a
// Component subclass next to its other bases.
class Colored {
public:
    virtual ~Colored() = default;

    [[nodiscard]] virtual Color color() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

} // namespace platform::engine
