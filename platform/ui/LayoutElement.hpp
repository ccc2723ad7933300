#pragma once

#include "platform/engine/Component.hpp"

namespace platform::ui {

// Overrides the sizes a layout group reads from its object: any of min, preferred and
// flexible set to 0 or more replaces what the object's label, image or group says (-1 leaves
// it). With ignoreLayout the parent's group leaves the object where it is. Main thread only.
class LayoutElement : public engine::Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

} // namespace platform::ui
